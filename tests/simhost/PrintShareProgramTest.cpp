// "QSYS/QZLSADPS" and "QSYS/QZLSCHPS" through the in-process transport with hand-built
// requests: what an added or changed print share lists afterwards, the 7 and 8 parameter
// lists by release, and every refusal with its exact substitution data and an unchanged store.
#include <gtest/gtest.h>

#include "tests/simhost/ShareProgramFixture.h"

namespace {

using hostbytes::Be32;
using hostbytes::Bytes;
using hostbytes::Ebcdic;
using hostbytes::Join;
using hostbytes::PrintShareCall;
using Status = transport::CallReply::Status;

// Builds the 48 bytes expected with CPFB68A: program in 10, share in 12, reason in 4, then 18 zero
// bytes and a zero number. The rows below use reason 1 when an add meets a name already in use and
// reason 2 when a change finds no print share of that name.
Bytes ShareRefused(const std::string& program, const std::string& share, std::int32_t reason) {
  return Join({Ebcdic(program, 10), Ebcdic(share, 12), Be32(reason), Bytes(18, 0), Be32(0)});
}

// Object name first, library second, 10 bytes each, which gives the 20-byte form the listing uses
// for queues and printer files.
Bytes Qualified(const std::string& name, const std::string& library) {
  return Join({Ebcdic(name, 10), Ebcdic(library, 10)});
}

// Only the program and the share name are set here. Parameters a test does not set itself still go
// out with the builder's defaults.
PrintShareCall Change(const std::string& share) {
  return PrintShareCall("QSYS/QZLSCHPS").Name(share);
}

class PrintShareProgramTest : public ShareProgramFixture {};

TEST_F(PrintShareProgramTest, AnAddedPrintShareIsListedWithEveryValueSent) {
  // The values checked below are set explicitly, so the comparison does not lean on the builder's
  // defaults.
  transport::CallReply reply = Call(PrintShareCall()
                                        .Name("NEWPRINT")
                                        .Queue("LASERQ", "QGPL")
                                        .Description("Second laser")
                                        .PrintType(2)
                                        .PrinterText("Duplex")
                                        .PrinterFile("REPORTPF", "PRTLIB")
                                        .Published("1")
                                        .Build());
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  // Must hold before outputs[5] is read. The reply carries one output per parameter, and index 5
  // is the sixth, expected back as four zero bytes.
  ASSERT_EQ(reply.outputs.size(), 8u);
  EXPECT_EQ(reply.outputs[5], Be32(0));
  auto listed = Listed("DEMO", "NEWPRINT");
  ASSERT_TRUE(listed.has_value());
  // The call sends no device type; 1 is what the listing reports for a print share.
  EXPECT_EQ(listed->deviceType, 1);
  EXPECT_EQ(listed->outputQueue, Qualified("LASERQ", "QGPL"));
  EXPECT_EQ(listed->description, Ebcdic("Second laser", 50));
  EXPECT_EQ(listed->printType, 2);
  EXPECT_EQ(listed->printerText, Ebcdic("Duplex", 50));
  EXPECT_EQ(listed->printerFile, Qualified("REPORTPF", "PRTLIB"));
  EXPECT_EQ(listed->published, Ebcdic("1", 1));
}

TEST_F(PrintShareProgramTest, ABlankPrinterFileMeansNone) {
  // No printer file is set, so the builder's default goes out, and the listing must show 20 blanks
  // for it. The share name is also the default, NEWPRINT.
  transport::CallReply reply = Call(PrintShareCall().Published("0").Build());
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  auto listed = Listed("DEMO", "NEWPRINT");
  ASSERT_TRUE(listed.has_value());
  EXPECT_EQ(listed->printerFile, Ebcdic("", 20));
  EXPECT_EQ(listed->published, Ebcdic("0", 1));
}

// DEMO and MIDDLE take 8 parameters and refuse 7, while LEGACY takes 7 and refuses 8. Trying both
// counts shows that a longer list is refused as firmly as a shorter one.
TEST_F(PrintShareProgramTest, ParameterCountFollowsTheRelease) {
  struct Case {
    const char* system;
    const char* program;
    std::size_t parameters;
    bool accepted;
  } cases[] = {
      {"DEMO", "QSYS/QZLSADPS", 8, true},   {"DEMO", "QSYS/QZLSADPS", 7, false},
      {"MIDDLE", "QSYS/QZLSADPS", 8, true}, {"MIDDLE", "QSYS/QZLSADPS", 7, false},
      {"LEGACY", "QSYS/QZLSADPS", 7, true}, {"LEGACY", "QSYS/QZLSADPS", 8, false},
      {"DEMO", "QSYS/QZLSCHPS", 8, true},   {"DEMO", "QSYS/QZLSCHPS", 7, false},
      {"LEGACY", "QSYS/QZLSCHPS", 7, true}, {"LEGACY", "QSYS/QZLSCHPS", 8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.system) + " " + c.program + " " + std::to_string(c.parameters));
    // A change needs an existing share, so it uses LASER. An add needs a free name: the first row
    // stores NEW8 on DEMO, and the next sends NEW7, so it cannot be refused for a taken name
    // instead of its count.
    std::string name =
        std::string(c.program) == "QSYS/QZLSADPS" ? "NEW" + std::to_string(c.parameters) : "LASER";
    transport::CallReply reply = Call(
        PrintShareCall(c.program).System(c.system).Name(name).Parameters(c.parameters).Build());
    if (c.accepted) {
      EXPECT_EQ(reply.status, Status::Completed) << reply.failureText;
    } else {
      // The substitution data is the count that was sent, so 7 parameters give the number 7 in
      // four bytes.
      ExpectRefusal(reply, "CPF3C90", Be32(static_cast<std::int32_t>(c.parameters)));
    }
  }
  std::optional<simhost::ShareRecord> legacy;
  // NEW7 exists on LEGACY because the fifth row was accepted. The yes/no value is parameter 8,
  // which that call did not have, so the stored flag must be false.
  ASSERT_TRUE(host_->FindShare("LEGACY", "NEW7", &legacy).ok());
  ASSERT_TRUE(legacy.has_value());
  EXPECT_FALSE(legacy->published);
}

TEST_F(PrintShareProgramTest, EachRefusedAddEndsWithItsMessageAndChangesNothing) {
  // Each row departs from the default add through a single setter, so only one check can be the
  // cause of its refusal. When adding a row, keep the other values acceptable, or the message may
  // come from a different check.
  struct Case {
    const char* what;
    PrintShareCall call;
    const char* id;
    // Compared as exact bytes, so field widths matter. Print type 5 gives the share name in 12
    // bytes and the number 5 in four; the yes/no row gives parameter number 8 and then the value
    // in 15 bytes.
    Bytes substitution;
  } cases[] = {
      {"name taken", PrintShareCall().Name("LASER"), "CPFB68A",
       ShareRefused("QZLSADPS", "LASER", 1)},
      {"name of a file share", PrintShareCall().Name("HOME"), "CPFB68A",
       ShareRefused("QZLSADPS", "HOME", 1)},
      {"unknown queue", PrintShareCall().Queue("NOQ", "QGPL"), "CPFB6A4",
       Join({Ebcdic("NEWPRINT", 12), Ebcdic("NOQ", 10), Ebcdic("QGPL", 10)})},
      {"queue in another library", PrintShareCall().Queue("QPRINT", "PRTLIB"), "CPFB6A4",
       Join({Ebcdic("NEWPRINT", 12), Ebcdic("QPRINT", 10), Ebcdic("PRTLIB", 10)})},
      {"blank queue", PrintShareCall().Queue("", ""), "CPFB6A4",
       Join({Ebcdic("NEWPRINT", 12), Ebcdic("", 10), Ebcdic("", 10)})},
      {"unknown printer file", PrintShareCall().PrinterFile("NOPF", "QGPL"), "CPFB6A5",
       Join({Ebcdic("NEWPRINT", 12), Ebcdic("NOPF", 10), Ebcdic("QGPL", 10)})},
      {"printer file without library", PrintShareCall().PrinterFile("QSYSPRT", ""), "CPFB6A5",
       Join({Ebcdic("NEWPRINT", 12), Ebcdic("QSYSPRT", 10), Ebcdic("", 10)})},
      {"print type 0", PrintShareCall().PrintType(0), "CPFB6A3",
       Join({Ebcdic("NEWPRINT", 12), Be32(0)})},
      {"print type 5", PrintShareCall().PrintType(5), "CPFB6A3",
       Join({Ebcdic("NEWPRINT", 12), Be32(5)})},
      {"yes/no X", PrintShareCall().Published("X"), "CPF3C95", Join({Be32(8), Ebcdic("X", 15)})},
      {"bad name", PrintShareCall().Name("A.B"), "CPFB6A0", Ebcdic("A.B", 12)},
  };
  // Taken once before the loop and compared once after it, so the check covers all rows together.
  // A difference shows that some refused call altered the listing, but not which one.
  Bytes before = Listing("DEMO");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRefusal(Call(c.call.Build()), c.id, c.substitution);
  }
  EXPECT_EQ(Listing("DEMO"), before);
}

TEST_F(PrintShareProgramTest, AChangeReplacesTheSentValues) {
  // The name is sent in lower case and must still find LASER; the listing afterwards keeps the
  // upper-case name.
  transport::CallReply reply = Call(Change("laser")
                                        .Queue("QPRINT", "QGPL")
                                        .Description("Laser, moved")
                                        .PrintType(4)
                                        .PrinterText("Colour")
                                        .PrinterFile("", "")
                                        .Published("0")
                                        .Build());
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  auto listed = Listed("DEMO", "LASER");
  ASSERT_TRUE(listed.has_value());
  EXPECT_EQ(listed->name, Ebcdic("LASER", 12));
  EXPECT_EQ(listed->outputQueue, Qualified("QPRINT", "QGPL"));
  EXPECT_EQ(listed->description, Ebcdic("Laser, moved", 50));
  EXPECT_EQ(listed->printType, 4);
  EXPECT_EQ(listed->printerText, Ebcdic("Colour", 50));
  // Blank name and library are accepted here and listed as no printer file, whereas a name with a
  // blank library is refused in the add test.
  EXPECT_EQ(listed->printerFile, Ebcdic("", 20));
  EXPECT_EQ(listed->published, Ebcdic("0", 1));
}

TEST_F(PrintShareProgramTest, EachRefusedChangeEndsWithItsMessageAndChangesNothing) {
  // HOME is a file share, so a change treats it like a missing name and gives reason 2. An add of
  // the same name gives reason 1, because print and file shares share one set of names.
  struct Case {
    const char* what;
    PrintShareCall call;
    const char* id;
    Bytes substitution;
  } cases[] = {
      {"no such share", Change("NOSUCH"), "CPFB68A", ShareRefused("QZLSCHPS", "NOSUCH", 2)},
      {"a file share", Change("HOME"), "CPFB68A", ShareRefused("QZLSCHPS", "HOME", 2)},
      {"unknown queue", Change("LASER").Queue("NOQ", "QGPL"), "CPFB6A4",
       Join({Ebcdic("LASER", 12), Ebcdic("NOQ", 10), Ebcdic("QGPL", 10)})},
      {"print type 9", Change("LASER").PrintType(9), "CPFB6A3",
       Join({Ebcdic("LASER", 12), Be32(9)})},
  };
  Bytes before = Listing("DEMO");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRefusal(Call(c.call.Build()), c.id, c.substitution);
  }
  EXPECT_EQ(Listing("DEMO"), before);
}

TEST_F(PrintShareProgramTest, BelowRelease050100AChangeKeepsTheStoredYesNoSetting) {
  AddSystem("OLDSYS", "040400");
  // Stored directly rather than through the add program, since a 7-parameter call has no way to
  // set the yes/no value to true.
  simhost::ShareRecord share;
  share.name = "KEPT";
  share.type = simhost::DeviceType::Print;
  share.outputQueue = "QPRINT";
  share.outputQueueLibrary = "QGPL";
  share.printType = 1;
  share.published = true;
  AddShare("OLDSYS", share);
  transport::CallReply reply =
      Call(Change("KEPT").System("OLDSYS").Description("Changed").Parameters(7).Build());
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  // Read from the store, because listings carry the yes/no field only from 050100.
  std::optional<simhost::ShareRecord> stored;
  ASSERT_TRUE(host_->FindShare("OLDSYS", "KEPT", &stored).ok());
  ASSERT_TRUE(stored.has_value());
  // Shows that the change really took effect; otherwise the next check would also pass for a call
  // that did nothing.
  EXPECT_EQ(stored->description, "Changed");
  EXPECT_TRUE(stored->published);
}

}  // namespace
