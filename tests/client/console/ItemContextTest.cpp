// The item-context reader over a console data object: valid only for an object that answers
// the console's interface, reading the item's system text, and leaving the object's count as it
// found it.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "client/console/ConsoleDataObject.h"
#include "client/console/ConsoleItemContext.h"

namespace {

// An object of another component: it answers IUnknown only.
class ForeignObject final : public IUnknown {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (object == nullptr) return E_POINTER;
    ++queries;
    if (!IsEqualIID(riid, IID_IUnknown)) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = this;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  ULONG STDMETHODCALLTYPE Release() override { return --references; }

  std::atomic<ULONG> references{1};
  int queries = 0;
};

// An item whose text is longer than any system text could be.
class BoundlessItem final : public IConsoleItemData {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    *object = this;
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE GetSystemText(LPWSTR, UINT, UINT* length) override {
    *length = 0xFFFFFFFFu;
    return E_NOT_SUFFICIENT_BUFFER;
  }
};

TEST(ConsoleItemContext, ReadsTheSystemTextOfAConsoleDataObject) {
  ConsoleDataObject* object = ConsoleDataObject::Create(u" demo.example.net ");
  ASSERT_NE(object, nullptr);
  {
    ConsoleItemContext reader(object);
    ASSERT_TRUE(reader.IsValid());
    EXPECT_EQ(object->ReferenceCount(), 2u);  // the reader holds the console's interface
    EXPECT_EQ(reader.SystemText(), u" demo.example.net ");  // as the console holds it
  }
  EXPECT_EQ(object->ReferenceCount(), 1u);
  EXPECT_EQ(object->AddRefCalls(), object->ReleaseCalls());
  object->Release();
}

TEST(ConsoleItemContext, ReadsAnEmptySystemText) {
  ConsoleDataObject* object = ConsoleDataObject::Create(u"");
  ASSERT_NE(object, nullptr);
  {
    ConsoleItemContext reader(object);
    EXPECT_TRUE(reader.IsValid());
    EXPECT_EQ(reader.SystemText(), u"");
  }
  object->Release();
}

TEST(ConsoleItemContext, IsInvalidForAnObjectWithoutTheConsolesInterface) {
  ForeignObject foreign;
  {
    ConsoleItemContext reader(&foreign);
    EXPECT_FALSE(reader.IsValid());
    EXPECT_EQ(reader.SystemText(), u"");
  }
  EXPECT_EQ(foreign.queries, 1);
  EXPECT_EQ(foreign.references.load(), 1u);
}

TEST(ConsoleItemContext, IsInvalidForNoObject) {
  ConsoleItemContext reader(nullptr);
  EXPECT_FALSE(reader.IsValid());
  EXPECT_EQ(reader.SystemText(), u"");
}

TEST(ConsoleItemContext, TakesAnImpossiblyLongTextAsNoText) {
  BoundlessItem item;
  ConsoleItemContext reader(&item);
  EXPECT_TRUE(reader.IsValid());
  EXPECT_EQ(reader.SystemText(), u"");
}

}  // namespace
