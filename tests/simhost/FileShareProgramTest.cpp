// "QSYS/QZLSADFS" and "QSYS/QZLSCHFS" through the in-process transport with hand-built
// requests: what an added or changed share lists afterwards, the 8 and 12 parameter lists by
// release, the path CCSIDs, every refusal with its exact substitution data and an unchanged
// store, and the extension list that a change may replace only by way of an empty one.
#include <gtest/gtest.h>

#include "tests/simhost/ShareProgramFixture.h"

namespace {

using hostbytes::Be32;
using hostbytes::Bytes;
using hostbytes::Ebcdic;
using hostbytes::FileShareCall;
using hostbytes::Join;
using hostbytes::Utf16Be;
using Status = transport::CallReply::Status;

// CPFB68A as the file share programs send it.
Bytes ShareRefused(const std::string& program, const std::string& share, std::int32_t reason) {
  // The fields are 10 bytes of program, 12 of share name, 4 of reason, 18 zero bytes and 4 of
  // second reason, 48 in all. The second reason is zero unless the reason is 9, when it repeats
  // the 9.
  return Join({Ebcdic(program, 10), Ebcdic(share, 12), Be32(reason), Bytes(18, 0),
               Be32(reason == 9 ? 9 : 0)});
}

// The reason is fixed at 6, and the path comes last because its length varies: for /nowhere the
// length field holds 8 and 8 EBCDIC bytes follow it unpadded. An empty path gives length 0 and no
// bytes.
Bytes PathNotFound(const std::string& program, const std::string& share, const std::string& path) {
  return Join({Ebcdic(program, 10), Be32(6), Ebcdic(share, 12),
               Be32(static_cast<std::int32_t>(path.size())), Ebcdic(path)});
}

// A FileShareCall made without a program is an add, so changes have to name theirs. Values not set
// afterwards keep the builder's defaults.
FileShareCall Change(const std::string& share, const std::string& path) {
  return FileShareCall("QSYS/QZLSCHFS").Name(share).Path(path);
}

class FileShareProgramTest : public ShareProgramFixture {};

TEST_F(FileShareProgramTest, AnAddedShareIsListedWithEveryValueSent) {
  std::vector<std::string> directoriesBefore;
  // The directories are read before the call so that the end of the test can tell whether the add
  // created any.
  ASSERT_TRUE(host_->ReadDirectories("DEMO", &directoriesBefore).ok());
  transport::CallReply reply = Call(FileShareCall()
                                        .Name("NOTES")
                                        .Path("/home/alice")
                                        .Description("Notes of Alice")
                                        .Permission(1)
                                        .MaximumUsers(3)
                                        .ConversionCcsid(850)
                                        .Conversion("1")
                                        .Extensions({"TXT", "MD"})
                                        .Build());
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  // There is one slot for each parameter. The error code is the eighth, and the conversion CCSID,
  // conversion setting, extension list and extension count follow it as parameters 9 to 12, which
  // is why slot 7 is checked next.
  ASSERT_EQ(reply.outputs.size(), 12u);
  EXPECT_EQ(reply.outputs[7], Be32(0));  // the error code comes back as sent

  auto listed = Listed("DEMO", "NOTES");
  ASSERT_TRUE(listed.has_value());
  // Name and description are compared at their full field widths of 12 and 50 bytes, the path and
  // the extensions at their own length without padding.
  EXPECT_EQ(listed->name, Ebcdic("NOTES", 12));
  EXPECT_EQ(listed->deviceType, 0);
  EXPECT_EQ(listed->permission, 1);
  EXPECT_EQ(listed->maximumUsers, 3);
  EXPECT_EQ(listed->currentUsers, 0);
  EXPECT_EQ(listed->path, Ebcdic("/home/alice"));
  EXPECT_EQ(listed->description, Ebcdic("Notes of Alice", 50));
  EXPECT_EQ(listed->conversionCcsid, 850);
  EXPECT_EQ(listed->conversionSetting, Ebcdic("1", 1));
  EXPECT_EQ(listed->extensions, (std::vector<Bytes>{Ebcdic("TXT"), Ebcdic("MD")}));
  // The path had to be there; adding a share does not grow the tree.
  std::vector<std::string> directoriesAfter;
  ASSERT_TRUE(host_->ReadDirectories("DEMO", &directoriesAfter).ok());
  EXPECT_EQ(directoriesAfter, directoriesBefore);
}

TEST_F(FileShareProgramTest, NamesOfUpToTwelveLettersDigitsAndSpecialCharactersAreTaken) {
  // "A$#@_-" in CCSID 37: '$', '#' and '@' are not the same in every EBCDIC page.
  Bytes special = {0xC1, 0x5B, 0x7B, 0x7C, 0x6D, 0x60};
  // The six characters are filled up to the 12-byte field with 0x40, the EBCDIC blank.
  special.resize(12, 0x40);
  transport::CallRequest request = FileShareCall().Build();
  // The raw bytes replace the builder's name field, so the test does not depend on how the builder
  // converts these characters.
  request.parameters[0].data = special;
  transport::CallReply reply = Call(request);
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  std::optional<simhost::ShareRecord> stored;
  // Looking the share up by its text form shows that the host decoded the bytes to the intended
  // characters and dropped the padding.
  ASSERT_TRUE(host_->FindShare("DEMO", "A$#@_-", &stored).ok());
  EXPECT_TRUE(stored.has_value());

  // This name fills all 12 bytes and leaves no blank to mark its end; it also mixes upper and
  // lower case.
  reply = Call(FileShareCall().Name("Twelve_chars").Build());
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  EXPECT_TRUE(Listed("DEMO", "Twelve_chars").has_value());
}

TEST_F(FileShareProgramTest, ParameterCountFollowsTheRelease) {
  // LEGACY takes 8 parameters and refuses 12, while DEMO refuses 8 and takes 12, for both adding
  // and changing. The count must match the release exactly; a longer list is not cut down to the
  // shorter form.
  struct Case {
    const char* system;
    const char* program;
    std::size_t parameters;
    bool accepted;
  } cases[] = {
      {"DEMO", "QSYS/QZLSADFS", 12, true},    {"DEMO", "QSYS/QZLSADFS", 8, false},
      {"MIDDLE", "QSYS/QZLSADFS", 12, true},  {"LEGACY", "QSYS/QZLSADFS", 8, true},
      {"LEGACY", "QSYS/QZLSADFS", 12, false}, {"DEMO", "QSYS/QZLSCHFS", 12, true},
      {"DEMO", "QSYS/QZLSCHFS", 8, false},    {"LEGACY", "QSYS/QZLSCHFS", 8, true},
      {"LEGACY", "QSYS/QZLSCHFS", 12, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.system) + " " + c.program + " " + std::to_string(c.parameters));
    // An add needs a name not yet taken, so it gets NEW12 or NEW8 after its count; a change needs
    // a share that is already there, and HOME is one on both systems that are changed here.
    std::string name =
        std::string(c.program) == "QSYS/QZLSADFS" ? "NEW" + std::to_string(c.parameters) : "HOME";
    transport::CallReply reply = Call(FileShareCall(c.program)
                                          .System(c.system)
                                          .Name(name)
                                          .Path("/home")
                                          .Parameters(c.parameters)
                                          .Build());
    if (c.accepted) {
      EXPECT_EQ(reply.status, Status::Completed) << reply.failureText;
    } else {
      // The refusal carries back the number of parameters received, for example 8 for the short
      // list on DEMO.
      ExpectRefusal(reply, "CPF3C90", Be32(static_cast<std::int32_t>(c.parameters)));
    }
  }
  // Below 040400 a new share takes the defaults of what the release does not send.
  std::optional<simhost::ShareRecord> legacy;
  // NEW8 was stored on LEGACY by the accepted 8-parameter add in the loop above, so this part
  // depends on that case having run.
  ASSERT_TRUE(host_->FindShare("LEGACY", "NEW8", &legacy).ok());
  ASSERT_TRUE(legacy.has_value());
  EXPECT_EQ(legacy->textConversion, "0");
  EXPECT_EQ(legacy->textConversionCcsid, 0);
  EXPECT_TRUE(legacy->extensions.empty());
}

TEST_F(FileShareProgramTest, BothUtf16PathCcsidsAreDecodedAndOthersRefused) {
  for (std::int32_t ccsid : {13488, 1200}) {
    // Each round needs a name of its own, P13488 and then P1200, or the second add would be
    // refused because the name is taken.
    std::string name = "P" + std::to_string(ccsid);
    transport::CallReply reply =
        Call(FileShareCall().Name(name).Path("/data/reports").PathCcsid(ccsid).Build());
    ASSERT_EQ(reply.status, Status::Completed) << ccsid << ": " << reply.failureText;
    auto listed = Listed("DEMO", name);
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(listed->path, Ebcdic("/data/reports"));
  }
  // The data names parameter 4 and gives the refused CCSID as decimal text in 15 bytes, not as a
  // binary number.
  ExpectRefusal(Call(FileShareCall().PathCcsid(37).Build()), "CPF3C95",
                Join({Be32(4), Ebcdic("37", 15)}));

  // A character beyond ASCII shows the path is read as UTF-16, not byte by byte.
  ASSERT_TRUE(host_->AddDirectory("MIDDLE", "/Entw\xC3\xBCrfe").ok());
  // The path comes to 10 + 2 + 6 = 18 bytes, and that byte count, not the 9 characters, is sent as
  // its length.
  Bytes path = Join({Utf16Be("/Entw"), Bytes{0x00, 0xFC}, Utf16Be("rfe")});
  transport::CallReply reply = Call(FileShareCall()
                                        .System("MIDDLE")
                                        .Name("DRAFTS")
                                        .PathBytes(path)
                                        .PathLength(static_cast<std::int32_t>(path.size()))
                                        .PathCcsid(13488)
                                        .Build());
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  std::optional<simhost::ShareRecord> stored;
  ASSERT_TRUE(host_->FindShare("MIDDLE", "DRAFTS", &stored).ok());
  ASSERT_TRUE(stored.has_value());
  // The stored path is UTF-8 again, equal to the directory added above.
  EXPECT_EQ(stored->path, "/Entw\xC3\xBCrfe");
}

TEST_F(FileShareProgramTest, EachRefusedAddEndsWithItsMessageAndChangesNothing) {
  // The list is 4 + 46 + 4 = 54 bytes long, the size that one extension takes, so its size passes
  // and the extension length of 48 is what gets refused.
  Bytes longExtension = Join({Be32(48), Bytes(46, 0), Be32(1)});
  // The path of 9 characters gives 18 bytes and the extra zero makes 19. The case sends 19 as the
  // length too, so the two agree and only the odd number is at fault.
  Bytes oddPath = Join({Utf16Be("/projects"), Bytes{0}});
  // Each case changes what its refusal needs and leaves the rest at the builder's defaults, so the
  // message can have one cause. A list needs 4 bytes plus 50 for each extension: one makes 54, and
  // a count of 2 asks for 104. A count of 101 is refused for its value although the list is also
  // too short for it, so the range of the count is judged before the size. A name is returned as
  // sent, public and not PUBLIC.
  struct Case {
    const char* what;
    FileShareCall call;
    const char* id;
    Bytes substitution;
  } cases[] = {
      {"name taken", FileShareCall().Name("PUBLIC"), "CPFB68A",
       ShareRefused("QZLSADFS", "PUBLIC", 1)},
      {"name taken in another case", FileShareCall().Name("public"), "CPFB68A",
       ShareRefused("QZLSADFS", "public", 1)},
      {"name of a print share", FileShareCall().Name("LASER"), "CPFB68A",
       ShareRefused("QZLSADFS", "LASER", 1)},
      {"path not in the tree", FileShareCall().Path("/nowhere"), "CPFB682",
       PathNotFound("QZLSADFS", "NEWSHARE", "/nowhere")},
      {"relative path", FileShareCall().Path("projects"), "CPFB682",
       PathNotFound("QZLSADFS", "NEWSHARE", "projects")},
      {"empty path", FileShareCall().Path(""), "CPFB682", PathNotFound("QZLSADFS", "NEWSHARE", "")},
      {"permission 0", FileShareCall().Permission(0), "CPFB6A1",
       Join({Ebcdic("NEWSHARE", 12), Be32(0)})},
      {"permission 3", FileShareCall().Permission(3), "CPFB6A1",
       Join({Ebcdic("NEWSHARE", 12), Be32(3)})},
      {"user limit -2", FileShareCall().MaximumUsers(-2), "CPFB6A2",
       Join({Ebcdic("NEWSHARE", 12), Be32(-2)})},
      {"empty name", FileShareCall().Name(""), "CPFB6A0", Ebcdic("", 12)},
      {"blank-led name", FileShareCall().Name(" LEAD"), "CPFB6A0", Ebcdic(" LEAD", 12)},
      {"blank inside", FileShareCall().Name("TWO WORDS"), "CPFB6A0", Ebcdic("TWO WORDS", 12)},
      {"period", FileShareCall().Name("A.B"), "CPFB6A0", Ebcdic("A.B", 12)},
      {"asterisk", FileShareCall().Name("*ALL"), "CPFB6A0", Ebcdic("*ALL", 12)},
      {"path length not that of the path", FileShareCall().PathLength(20), "CPF3C93",
       Join({Be32(2), Be32(18), Be32(20)})},
      {"odd path length", FileShareCall().PathBytes(oddPath).PathLength(19), "CPF3C95",
       Join({Be32(3), Ebcdic("19", 15)})},
      {"conversion CCSID -1", FileShareCall().ConversionCcsid(-1), "CPF3C95",
       Join({Be32(9), Ebcdic("-1", 15)})},
      {"conversion setting 3", FileShareCall().Conversion("3"), "CPF3C95",
       Join({Be32(10), Ebcdic("3", 15)})},
      {"101 extensions", FileShareCall().ExtensionCount(101), "CPF3C95",
       Join({Be32(12), Ebcdic("101", 15)})},
      {"count beyond the list", FileShareCall().Extensions({"TXT"}).ExtensionCount(2), "CPF3C93",
       Join({Be32(11), Be32(54), Be32(104)})},
      {"list cut short", FileShareCall().ExtensionListBytes(Bytes{0, 0}), "CPF3C93",
       Join({Be32(11), Be32(2), Be32(4)})},
      {"extension of 48 bytes", FileShareCall().ExtensionListBytes(longExtension).ExtensionCount(1),
       "CPF3C95", Join({Be32(11), Ebcdic("48", 15)})},
  };
  // The whole listing is compared as bytes after all the cases have run, so a share added or
  // altered by any refused call would show.
  Bytes before = Listing("DEMO");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRefusal(Call(c.call.Build()), c.id, c.substitution);
  }
  EXPECT_EQ(Listing("DEMO"), before);
}

TEST_F(FileShareProgramTest, RefusalTextsNameTheShareAndThePathInTheHostCcsid) {
  transport::CallReply reply = Call(FileShareCall().Name("PUBLIC").Build());
  ASSERT_EQ(reply.messages.size(), 1u);
  // The text arrives in EBCDIC and is decoded before it is compared. It is the message with its
  // values filled in, unlike the substitution data, which carries them as separate fields.
  EXPECT_EQ(hostbytes::FromEbcdic(reply.messages[0].text),
            "Request QZLSADFS for share PUBLIC not completed, reason code 1.");
  reply = Call(FileShareCall().Path("/nowhere").Build());
  ASSERT_EQ(reply.messages.size(), 1u);
  EXPECT_EQ(hostbytes::FromEbcdic(reply.messages[0].text),
            "Path /nowhere for share NEWSHARE not found, reason code 6.");
}

TEST_F(FileShareProgramTest, AChangeReplacesTheSentValuesAndKeepsNameAndCurrentUsers) {
  // The share is found by a lower-case name, and the listing below still shows it as REPORTS. The
  // extensions sent are the ones already stored; a different list that is not empty would be
  // refused with reason 9.
  transport::CallReply reply = Call(Change("reports", "/data/reports/2025")
                                        .Description("Reports of 2025")
                                        .Permission(2)
                                        .MaximumUsers(-1)
                                        .ConversionCcsid(1252)
                                        .Conversion("1")
                                        .Extensions({"TXT", "LOG", "CSV"})
                                        .Build());
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  auto listed = Listed("DEMO", "REPORTS");
  ASSERT_TRUE(listed.has_value());
  EXPECT_EQ(listed->name, Ebcdic("REPORTS", 12));
  EXPECT_EQ(listed->path, Ebcdic("/data/reports/2025"));
  EXPECT_EQ(listed->description, Ebcdic("Reports of 2025", 50));
  EXPECT_EQ(listed->permission, 2);
  // A limit of -1 is accepted and stored as sent, while -2 is refused in the test of the adds.
  EXPECT_EQ(listed->maximumUsers, -1);
  // The request has no field for the current users, so the 1 can only be the count held before the
  // change.
  EXPECT_EQ(listed->currentUsers, 1);
  EXPECT_EQ(listed->conversionCcsid, 1252);
  EXPECT_EQ(listed->conversionSetting, Ebcdic("1", 1));
  EXPECT_EQ(listed->extensions, (std::vector<Bytes>{Ebcdic("TXT"), Ebcdic("LOG"), Ebcdic("CSV")}));
}

TEST_F(FileShareProgramTest, EachRefusedChangeEndsWithItsMessageAndChangesNothing) {
  // A print share gets the same reason 2 as a name that does not exist, since a file share change
  // does not find it. For an add, the same LASER counts as a taken name with reason 1.
  struct Case {
    const char* what;
    FileShareCall call;
    const char* id;
    Bytes substitution;
  } cases[] = {
      {"no such share", Change("NOSUCH", "/home"), "CPFB68A",
       ShareRefused("QZLSCHFS", "NOSUCH", 2)},
      {"a print share", Change("LASER", "/home"), "CPFB68A", ShareRefused("QZLSCHFS", "LASER", 2)},
      {"path not in the tree", Change("HOME", "/homes"), "CPFB682",
       PathNotFound("QZLSCHFS", "HOME", "/homes")},
      {"permission 3", Change("HOME", "/home").Permission(3), "CPFB6A1",
       Join({Ebcdic("HOME", 12), Be32(3)})},
  };
  // As with the adds, one comparison after the loop covers all the refused changes.
  Bytes before = Listing("DEMO");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRefusal(Call(c.call.Build()), c.id, c.substitution);
  }
  EXPECT_EQ(Listing("DEMO"), before);
}

TEST_F(FileShareProgramTest, AStoredExtensionListIsReplacedOnlyByWayOfAnEmptyOne) {
  // REPORTS keeps TXT, LOG and CSV. The module's retry: the full list is refused, the same
  // call with 0 extensions clears the list, and the full list is then taken.
  FileShareCall call =
      Change("REPORTS", "/data/reports").Description("Changed").Extensions({"XML"});
  Bytes before = Listing("DEMO");
  transport::CallReply refused = Call(call.Build());
  ExpectRefusal(refused, "CPFB68A", ShareRefused("QZLSCHFS", "REPORTS", 9));
  auto view = hostbytes::ParseShareRefused(refused.messages[0].substitution);
  EXPECT_EQ(view.reason, 9);
  EXPECT_EQ(view.secondReason, 9);
  // The refused call also carried a new description, so an unchanged listing shows that no part of
  // the change was applied.
  EXPECT_EQ(Listing("DEMO"), before);

  // Only the count changes from call to call; the builder keeps the XML list, so setting the count
  // back to 1 later sends the full list again.
  transport::CallReply cleared = Call(call.ExtensionCount(0).Build());
  ASSERT_EQ(cleared.status, Status::Completed) << cleared.failureText;
  EXPECT_TRUE(StoredExtensions("DEMO", "REPORTS").empty());
  auto listed = Listed("DEMO", "REPORTS");
  ASSERT_TRUE(listed.has_value());
  // The call that clears the list applies its other values as well, so the new description is
  // already stored before the extensions are.
  EXPECT_EQ(listed->description, Ebcdic("Changed", 50));

  transport::CallReply full = Call(call.ExtensionCount(1).Build());
  ASSERT_EQ(full.status, Status::Completed) << full.failureText;
  EXPECT_EQ(StoredExtensions("DEMO", "REPORTS"), std::vector<std::string>{"XML"});
}

TEST_F(FileShareProgramTest, AListEqualToTheStoredOneOrOverAnEmptyOneIsTakenAtOnce) {
  // The list matches the stored one in content and order, so the change goes through without the
  // empty step in between.
  transport::CallReply same = Call(Change("REPORTS", "/data/reports")
                                       .ConversionCcsid(819)
                                       .Conversion("2")
                                       .Extensions({"TXT", "LOG", "CSV"})
                                       .Build());
  ASSERT_EQ(same.status, Status::Completed) << same.failureText;
  EXPECT_EQ(StoredExtensions("DEMO", "REPORTS"), (std::vector<std::string>{"TXT", "LOG", "CSV"}));

  // HOME has no extensions stored, which lets a new list in directly.
  transport::CallReply overEmpty = Call(Change("HOME", "/home").Extensions({"DOC", "ODT"}).Build());
  ASSERT_EQ(overEmpty.status, Status::Completed) << overEmpty.failureText;
  EXPECT_EQ(StoredExtensions("DEMO", "HOME"), (std::vector<std::string>{"DOC", "ODT"}));
}

TEST_F(FileShareProgramTest, BelowRelease040400AChangeKeepsTheStoredConversionAndExtensions) {
  // This release lies just below 040400, so its calls have 8 parameters and cannot carry
  // conversion values or extensions.
  AddSystem("OLDSYS", "040300");
  simhost::ShareRecord share;
  share.name = "KEPT";
  share.path = "/kept";
  // These three values are put in the store directly because a call on this release could not set
  // them. They differ from the defaults a new share gets, so a reset would be noticed.
  share.textConversion = "1";
  share.textConversionCcsid = 819;
  share.extensions = {"TXT"};
  AddShare("OLDSYS", share);
  transport::CallReply reply =
      Call(Change("KEPT", "/kept").System("OLDSYS").Description("Changed").Parameters(8).Build());
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  std::optional<simhost::ShareRecord> stored;
  ASSERT_TRUE(host_->FindShare("OLDSYS", "KEPT", &stored).ok());
  ASSERT_TRUE(stored.has_value());
  // The description is among the eight parameters, so its new value proves that the change took
  // place while the three values below stayed as they were.
  EXPECT_EQ(stored->description, "Changed");
  EXPECT_EQ(stored->textConversion, "1");
  EXPECT_EQ(stored->textConversionCcsid, 819);
  EXPECT_EQ(stored->extensions, std::vector<std::string>{"TXT"});
}

}  // namespace
