// Run-time class information: each class names itself, links to its base, and IsKindOf
// follows the chain up to CObject but never across to a sibling.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/afx/CObject.h"

namespace {

// Builds a small family, Animal with the siblings Dog and Cat, and checks the class records that
// the macros attach to it. Each record points to that of its base and the chain ends at CObject,
// so IsKindOf can climb from an object's own class until it meets the one asked for.
class Animal : public CObject {
  DECLARE_DYNAMIC(Animal)
 public:
  Animal() = default;
};

class Dog : public Animal {
  DECLARE_DYNAMIC(Dog)
};

class Cat : public Animal {
  DECLARE_DYNAMIC(Cat)
};

IMPLEMENT_DYNAMIC(Animal, CObject)
IMPLEMENT_DYNAMIC(Dog, Animal)
IMPLEMENT_DYNAMIC(Cat, Animal)

TEST(RuntimeClass, NamesTheClassAndLinksItsBase) {
  const CRuntimeClass* dog = RUNTIME_CLASS(Dog);
  EXPECT_STREQ(dog->m_lpszClassName, "Dog");
  EXPECT_EQ(dog->m_nObjectSize, static_cast<int>(sizeof(Dog)));
  EXPECT_EQ(dog->m_pBaseClass, RUNTIME_CLASS(Animal));
  EXPECT_EQ(RUNTIME_CLASS(Animal)->m_pBaseClass, RUNTIME_CLASS(CObject));
  // The null base is what ends the climb.
  EXPECT_EQ(RUNTIME_CLASS(CObject)->m_pBaseClass, nullptr);
  EXPECT_STREQ(RUNTIME_CLASS(CObject)->m_lpszClassName, "CObject");
}

TEST(RuntimeClass, IsKindOfFollowsTheChainUpOnly) {
  Dog dog;
  // Going through the base reference shows that the answer comes from the object's real class, not
  // the declared one.
  const CObject& object = dog;
  EXPECT_EQ(object.GetRuntimeClass(), RUNTIME_CLASS(Dog));
  EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(Dog)));
  EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(Animal)));
  EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CObject)));
  // Dog and Cat meet only at Animal, and the climb does not turn down again from there.
  EXPECT_FALSE(object.IsKindOf(RUNTIME_CLASS(Cat)));
  EXPECT_FALSE(object.IsKindOf(nullptr));

  Cat cat;
  EXPECT_TRUE(cat.IsKindOf(RUNTIME_CLASS(Animal)));
  EXPECT_FALSE(cat.IsKindOf(RUNTIME_CLASS(Dog)));
  Animal animal;
  EXPECT_FALSE(animal.IsKindOf(RUNTIME_CLASS(Dog)));
  animal.AssertValid();
}

}  // namespace
