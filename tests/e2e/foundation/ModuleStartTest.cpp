// The real hkrunnss.dll loaded by file name as a console loads it: its export table binds by
// number and by name, and its start copes with a resource library that is not there. Every
// test also unloads the module, which under the sanitizers checks that the application
// object's clean-up frees nothing the module owns.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/win32/MessageBox.h"
#include "platform/extras/ModuleLoading.h"
#include "platform/win32/Modules.h"
#include "platform/extras/TextEdges.h"
#include "tests/support/HostedModule.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

using testsupport::HostedModule;

struct ExportEntry {
  WORD number;
  const char* symbol;
  bool byName;
};

// The entries of module/frame/ExportTable.cpp.
constexpr ExportEntry kExports[] = {
    {84, "_ZN15CZLSValidIpAddrC1ERK7CString", true},
    {85, "_ZN15CZLSValidIpAddrD1Ev", true},
    {86, "_ZN18CSendrelSharesInfo24IsSendrelKerberosEnabledEPKDs", true},
    {88, "_ZNK15CZLSValidIpAddr12validate_ip6Ev", true},
    {89, "TesselGlobalInitTrace", true},
    {127, "_Z11RemoveSharePKDsS0_PP13PcErrorRecord", false},
    {199, "_ZN18CSendrelSharesInfoC1EPKDs", false},
    {200, "_ZN18CSendrelSharesInfoD1Ev", false},
    {202, "_ZN18CSendrelSharesInfo10LoadSharesEi", false},
    {207, "_ZN18CSendrelSharesInfo13GetShareCountEi", false},
    {209, "_ZN18CSendrelSharesInfo8GetShareEii", false},
    {215, "_Z20GetSendrelServerNamePKDsPDsj", false},
    {216, "_Z27DeallocateSendrelSharesInfoRP18CSendrelSharesInfo", true},
    {217, "_Z19IsSendrelPrintShareP18CSendrelSharesInfoPKDsS2_PDsjRi", true},
    {218, "_Z31GetAndAllocateSendrelSharesInfoRP18CSendrelSharesInfoPKDsRi", true},
};

// Export 215 as a console binds it: the server name of a system, 1 when it was found.
constexpr WORD kGetSendrelServerName = 215;
using GetSendrelServerNameFn = int (*)(LPCWSTR system, LPWSTR buffer, DWORD size);

// Numbers outside the span 81 to 218 or left empty in it.
constexpr WORD kNumbersWithoutEntry[] = {1, 80, 90, 126, 128, 198, 219};

class ModuleStartTest : public testing::Test {
 protected:
  ~ModuleStartTest() override {
    stack_.reset();
    environment_.reset();
    if (!emptyFolder_.empty()) std::filesystem::remove_all(emptyFolder_);
  }

  // Loads the module with the resource directory named (null: the one the build fills).
  HostedModule& Load(const char* resourceDirectory) {
    environment_.emplace("SENDREL_RESOURCE_DIR", resourceDirectory);
    stack_.emplace();
    return *stack_;
  }

  // A resource directory that holds no resource library.
  const char* EmptyResourceDirectory() {
    emptyFolder_ = testsupport::MakeScratchFolder("no-mri");
    emptyFolderText_ = emptyFolder_.string() + "/";
    return emptyFolderText_.c_str();
  }

  // The server name the module's export 215 reports for a system added here; proves that the
  // module answers calls.
  std::string ServerNameThroughTheModule() {
    EXPECT_TRUE(stack_->host().AddSystem("START", "040300").ok());
    simhost::ServerInformationChange change;
    change.serverName = "STARTSRV";
    EXPECT_TRUE(stack_->host().SetServerInformation("START", change).ok());
    auto serverName = stack_->Export<GetSendrelServerNameFn>(kGetSendrelServerName);
    if (serverName == nullptr) return "(no export)";
    WCHAR name[16] = {};
    if (serverName(u"START", name, 15) != 1) return "(no answer)";
    return win32::Utf16ToUtf8(name);
  }

  std::optional<testsupport::ScopedEnvironment> environment_;
  std::optional<HostedModule> stack_;
  std::filesystem::path emptyFolder_;
  std::string emptyFolderText_;
};

TEST_F(ModuleStartTest, EveryExportResolvesByNumberAndTheNamedOnesByName) {
  HostedModule& stack = Load(nullptr);
  ASSERT_NE(stack.module(), nullptr);
  for (const ExportEntry& entry : kExports) {
    void* byNumber = stack.ExportAddress(entry.number);
    EXPECT_NE(byNumber, nullptr) << entry.number;
    auto* byName = reinterpret_cast<void*>(GetProcAddress(stack.module(), entry.symbol));
    if (entry.byName) {
      EXPECT_EQ(byName, byNumber) << entry.number << " by name " << entry.symbol;
    } else {
      EXPECT_EQ(byName, nullptr) << entry.number << " is bound by number only";
    }
  }
  for (WORD number : kNumbersWithoutEntry) {
    EXPECT_EQ(GetProcAddress(stack.module(), MAKEINTRESOURCEA(number)), nullptr) << number;
  }
  // Hidden symbols of the module's code are not exports either.
  EXPECT_EQ(GetProcAddress(stack.module(), "_Z14GetHostReleasePKDs"), nullptr);
}

TEST_F(ModuleStartTest, WithTheResourceLibraryTheModuleStartsSilently) {
  HostedModule& stack = Load(nullptr);
  ASSERT_NE(stack.module(), nullptr) << win32::LastModuleErrorText();
  EXPECT_TRUE(stack.presenter().MessageBoxes().empty());
  EXPECT_EQ(ServerNameThroughTheModule(), "STARTSRV");
}

TEST_F(ModuleStartTest, MissingResourceLibraryIsReportedOnceAndTheModuleStaysLoaded) {
  HostedModule& stack = Load(EmptyResourceDirectory());
  ASSERT_NE(stack.module(), nullptr) << win32::LastModuleErrorText();

  const auto& boxes = stack.presenter().MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u"UNABLE TO LOAD HKRUMNSS MRI DLL");
  // An OK button only, brought to the foreground by the client's style adjustment.
  EXPECT_EQ(boxes[0].style, MB_OK | MB_SETFOREGROUND);
  EXPECT_EQ(boxes[0].owner, stack.mainWindow());
  EXPECT_EQ(boxes[0].answer, IDOK);

  EXPECT_EQ(ServerNameThroughTheModule(), "STARTSRV");
  EXPECT_EQ(boxes.size(), 1u) << "the module reports the missing library once";
}

}  // namespace
