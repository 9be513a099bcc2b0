// "QSYS/QZLSLDIR" through the in-process transport: the subdirectories of the root and of
// deep directories, by name and with their own counts; receivers that hold only part of a
// long list; unknown and malformed directories.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/simhost/ConsoleProgramCalls.h"
#include "tests/simhost/ShareProgramFixture.h"

namespace {

using hostbytes::Be32;
using hostbytes::Bytes;
using hostbytes::DirectoryEntryView;
using hostbytes::DirectoryListCall;
using hostbytes::Ebcdic;
using hostbytes::Join;
using Status = transport::CallReply::Status;

// The counts start at -1 so that a listing from a failed call cannot pass for an empty directory,
// whose total is 0.
struct DirectoryListing {
  std::vector<DirectoryEntryView> entries;
  std::int32_t total = -1;
  std::int32_t returned = -1;
  std::string complete;
};

class ListDirectoriesTest : public ShareProgramFixture {
 protected:
  DirectoryListing List(const DirectoryListCall& call) {
    transport::CallReply reply = Call(call.Build());
    DirectoryListing listed;
    EXPECT_EQ(reply.status, Status::Completed) << reply.failureText;
    // The EXPECT above does not leave the function, so this guards the indexing below and hands
    // back the defaults.
    if (reply.status != Status::Completed || reply.outputs.size() != 8) return listed;
    listed.entries = hostbytes::ParseDirectoryEntries(reply.outputs[0]);
    // The list information holds the total at offset 0, the returned count at 4 and the
    // one-character completeness mark at 16.
    listed.total = hostbytes::ReadBe32(reply.outputs[2], 0);
    listed.returned = hostbytes::ReadBe32(reply.outputs[2], 4);
    listed.complete = hostbytes::FromEbcdic(hostbytes::Slice(reply.outputs[2], 16, 1));
    return listed;
  }

  // Lists a path with every other part of the call left at its default.
  DirectoryListing List(const std::string& path) {
    DirectoryListCall call;
    call.path = path;
    return List(call);
  }

  void AddDirectory(const std::string& system, const std::string& path) {
    simhost::Status status = host_->AddDirectory(system, path);
    ASSERT_TRUE(status.ok()) << status.message();
  }
};

std::vector<std::string> Names(const DirectoryListing& listed) {
  std::vector<std::string> names;
  for (const DirectoryEntryView& entry : listed.entries) names.push_back(entry.name);
  return names;
}

TEST_F(ListDirectoriesTest, TheRootListsTheTopDirectoriesByNameWithTheirOwnCounts) {
  DirectoryListing root = List("/");
  EXPECT_EQ(Names(root), (std::vector<std::string>{"backup", "data", "docs", "home", "media",
                                                    "opt", "projects", "public", "tmp"}));
  EXPECT_EQ(root.total, 9);
  EXPECT_EQ(root.returned, 9);
  EXPECT_EQ(root.complete, "C");
  // Guards the indexing of entries 1 and 4 below.
  ASSERT_EQ(root.entries.size(), 9u);
  // Counts direct children only: finance has two directories of its own, which do not add to the
  // 3.
  EXPECT_EQ(root.entries[1].subdirectories, 3);  // data: archive, finance, reports
  EXPECT_EQ(root.entries[4].subdirectories, 0);  // media

  DirectoryListing finance = List("/data/finance");
  EXPECT_EQ(Names(finance), (std::vector<std::string>{"invoices", "payroll"}));
}

TEST_F(ListDirectoriesTest, EveryStepOfADeepTreeListsTheNextOneOnly) {
  // One call creates the whole chain: /deep and each step down to j are listed below without
  // having been added one by one.
  AddDirectory("DEMO", "/deep/a/b/c/d/e/f/g/h/i/j");
  // '-' (0x2D) comes before '/' (0x2F), so a range or prefix match on "/deep/a" alone would pick
  // up "/deep/a-side" as well.
  AddDirectory("DEMO", "/deep/a-side");  // sorts between "a" and "a/b" by path, not a child of a
  EXPECT_EQ(Names(List("/deep")), (std::vector<std::string>{"a", "a-side"}));
  std::string path = "/deep/a";
  for (const char* step : {"b", "c", "d", "e", "f", "g", "h", "i", "j"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Names(List(path)), std::vector<std::string>{step});
    // Moves down one level after each check, so the loop ends with the path of j, the one
    // directory without children.
    path += std::string("/") + step;
  }
  DirectoryListing last = List(path);
  // A directory with nothing in it is a completed call with an empty list, unlike an unknown one,
  // which fails.
  EXPECT_TRUE(last.entries.empty());
  EXPECT_EQ(last.total, 0);
  EXPECT_EQ(last.complete, "C");
}

TEST_F(ListDirectoriesTest, AReceiverTooSmallForTheListTakesWholeEntriesAndCountsThemAll) {
  for (int i = 0; i < 600; ++i) {
    char name[16];
    // The zero padding makes name order match number order, so d0599 is sure to be last; without
    // it "d10" would sort before "d2".
    std::snprintf(name, sizeof(name), "d%04d", i);
    AddDirectory("DEMO", std::string("/many/") + name);
  }
  DirectoryListCall call;
  call.path = "/many";
  call.receiverLength = 100;  // four entries of 24 bytes, and part of a fifth
  DirectoryListing part = List(call);
  EXPECT_EQ(part.total, 600);
  EXPECT_EQ(part.returned, 4);
  EXPECT_EQ(part.complete, "P");
  EXPECT_EQ(Names(part), (std::vector<std::string>{"d0000", "d0001", "d0002", "d0003"}));

  // 14400 bytes, exactly the size of the list, so a full receiver with nothing to spare must still
  // count as complete.
  call.receiverLength = 600 * 24;
  DirectoryListing whole = List(call);
  EXPECT_EQ(whole.returned, 600);
  EXPECT_EQ(whole.complete, "C");
  ASSERT_EQ(whole.entries.size(), 600u);
  EXPECT_EQ(whole.entries.back().name, "d0599");
}

TEST_F(ListDirectoriesTest, UnknownAndMalformedDirectoriesEndTheCallWithTheirMessage) {
  DirectoryListCall otherFormat;
  otherFormat.format = "ZLSD0200";
  DirectoryListCall shortReceiver;
  shortReceiver.receiverLength = 10;
  // The request is built for 10 bytes and its length parameter is then overwritten with 20, so the
  // announced length and the receiver disagree.
  transport::CallRequest lengthMismatch = shortReceiver.Build();
  lengthMismatch.parameters[1].data = Be32(20);
  DirectoryListCall otherCcsid;
  otherCcsid.pathCcsid = 37;
  // Builds a request in which only the path differs from the defaults, so the message must come
  // from the path.
  auto at = [](const char* path) {
    DirectoryListCall call;
    call.path = path;
    return call.Build();
  };
  struct Case {
    const char* what;
    transport::CallRequest request;
    const char* id;
  } cases[] = {
      {"unknown", at("/data/nothing"), "CPFB6C0"},
      {"relative", at("data"), "CPF3C95"},
      {"trailing slash", at("/data/"), "CPF3C95"},
      {"empty", at(""), "CPF3C95"},
      {"other format", otherFormat.Build(), "CPF3C91"},
      {"receiver length", lengthMismatch, "CPF3C92"},
      {"path not UTF-16", otherCcsid.Build(), "CPF3C95"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    transport::CallReply reply = Call(c.request);
    ASSERT_EQ(reply.status, Status::Failed);
    ASSERT_EQ(reply.messages.size(), 1u);
    EXPECT_EQ(reply.messages[0].id, c.id);
  }
  transport::CallReply unknown = Call(at("/data/nothing"));
  ASSERT_EQ(unknown.messages.size(), 1u);
  // The substitution data is a 4-byte length followed by the path in EBCDIC; "/data/nothing" has
  // 13 characters.
  EXPECT_EQ(unknown.messages[0].substitution, Join({Be32(13), Ebcdic("/data/nothing")}));
}

TEST_F(ListDirectoriesTest, ASystemSeesOnlyItsOwnTree) {
  AddDirectory("DEMO", "/only/demo");
  DirectoryListCall middle;
  middle.system = "MIDDLE";
  middle.path = "/only";
  transport::CallReply reply = Call(middle.Build());
  ASSERT_EQ(reply.status, Status::Failed);
  // at() throws if there is no message, which fails the test, where [] would read past the end.
  EXPECT_EQ(reply.messages.at(0).id, "CPFB6C0");
  // Shows that the directory does exist on DEMO, so the failure above comes from the choice of
  // system and not from a failed add.
  EXPECT_EQ(Names(List("/only")), std::vector<std::string>{"demo"});
}

}  // namespace
