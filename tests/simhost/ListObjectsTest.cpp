// The host's object list program "QSYS/QSROBJLS" read byte by byte with hand-built calls: the
// OBJL0100 entries and the list information, how many entries a receiver takes and from
// where, the values it refuses; and the library lists and printer files it lists from.
#include <gtest/gtest.h>

#include "simhost/store/HostDatabase.h"
#include "tests/simhost/HostFixture.h"

namespace {

using hostbytes::Be32;
using hostbytes::Bytes;
using hostbytes::Ebcdic;
using hostbytes::Join;

// Length of one entry: name 10, library 10, type 10 and description 50 bytes. Each entry has this
// fixed size, so a receiver's capacity is its length divided by 80, rounded down.
constexpr std::int32_t kEntry = 80;

// An object list call; by default DEMO's printer files of PRTLIB from the first, into a
// receiver of 10 entries.
struct ObjectCall {
  std::string system = "DEMO";
  std::string format = "OBJL0100";
  std::string type = "*PRTF";
  std::string library = "PRTLIB";
  std::string name = "*ALL";
  // Counted from 1: a start of 0 is refused, while a start past the last entry completes with an
  // empty list.
  std::int32_t start = 1;
  // Build uses this twice, as the size of the receiver and as the length told to the program, so
  // the two agree in each call made here.
  std::int32_t receiverLength = 10 * kEntry;

  // The program takes its nine parameters by position: receiver, receiver length, list
  // information, format, type, library, name, starting entry, error code. A reply's outputs have
  // the same positions, which is why the tests read entries from outputs[0] and list information
  // from outputs[2].
  transport::CallRequest Build() const {
    transport::CallRequest request;
    request.system = system;
    request.program = "QSYS/QSROBJLS";
    auto input = [](Bytes data) {
      transport::Parameter parameter;
      parameter.usage = transport::Usage::Input;
      parameter.data = std::move(data);
      return parameter;
    };
    auto output = [](std::uint32_t length) {
      transport::Parameter parameter;
      parameter.usage = transport::Usage::Output;
      parameter.outputLength = length;
      return parameter;
    };
    auto& p = request.parameters;
    p.push_back(output(static_cast<std::uint32_t>(receiverLength)));
    p.push_back(input(Be32(receiverLength)));
    p.push_back(output(65));
    p.push_back(input(Ebcdic(format, 8)));
    p.push_back(input(Ebcdic(type, 10)));
    p.push_back(input(Ebcdic(library, 10)));
    p.push_back(input(Ebcdic(name, 10)));
    p.push_back(input(Be32(start)));
    // The error code goes both ways, so it is built as an input of four zero bytes and its usage
    // is changed before it is added.
    transport::Parameter error = input(Be32(0));
    error.usage = transport::Usage::InputOutput;
    p.push_back(error);
    return request;
  }
};

class ListObjectsTest : public HostFixture {
 protected:
  transport::CallReply Call(const ObjectCall& call) { return transport_.Call(call.Build()); }

  // The names of the entries a completed reply holds, "LIBRARY/NAME".
  static std::vector<std::string> Names(const transport::CallReply& reply) {
    std::vector<std::string> names;
    const Bytes& receiver = reply.outputs.at(0);
    // An EXPECT lets the function go on, so a stray tail is reported here and then left out by the
    // loop condition below.
    EXPECT_EQ(receiver.size() % kEntry, 0u);
    for (std::size_t at = 0; at + kEntry <= receiver.size(); at += kEntry) {
      // The entry holds the name at offset 0 and the library at offset 10, the reverse of the
      // order in the text built here.
      names.push_back(hostbytes::FromEbcdic(hostbytes::Slice(receiver, at + 10, 10)) + "/" +
                      hostbytes::FromEbcdic(hostbytes::Slice(receiver, at, 10)));
    }
    return names;
  }
};

TEST_F(ListObjectsTest, AnEntryIsEightyBytesOfBlankPaddedTextBesideTheHostsListInformation) {
  ObjectCall call;
  call.name = "LABELPF";
  transport::CallReply reply = Call(call);
  ASSERT_EQ(reply.status, transport::CallReply::Status::Completed);
  // Compares all 80 bytes, so a field that is shifted or padded with anything but EBCDIC blanks
  // fails.
  EXPECT_EQ(reply.outputs[0], Join({Ebcdic("LABELPF", 10),              // object name
                                    Ebcdic("PRTLIB", 10),               // library
                                    Ebcdic("*PRTF", 10),                // object type
                                    Ebcdic("Label printer file", 50)}));  // description
  hostbytes::ListInformationView information = hostbytes::ParseListInformation(reply.outputs[2]);
  EXPECT_EQ(information.total, 1);
  EXPECT_EQ(information.returned, 1);
  // Entries of one fixed size report that size here; the share and session lists, whose entries
  // vary in length, report 0.
  EXPECT_EQ(information.entryLength, kEntry);
  EXPECT_EQ(information.complete, "C");
}

TEST_F(ListObjectsTest, TheReceiverTakesWholeEntriesFromTheStartingEntry) {
  // Only whole entries are returned. In the second case the receiver has 2 * 80 + 79 = 239 bytes,
  // one short of a third entry, so two names come back. A start of 5 in a list of four, or a
  // receiver below 80 bytes, gives no names but still a completed call.
  const struct {
    std::int32_t start;
    std::int32_t receiverLength;
    std::vector<std::string> names;
  } cases[] = {
      {1, 4 * kEntry, {"PRTLIB/INVOICEPF", "PRTLIB/LABELPF", "PRTLIB/REPORTPF", "PRTLIB/STATEMENT"}},
      {1, 2 * kEntry + kEntry - 1, {"PRTLIB/INVOICEPF", "PRTLIB/LABELPF"}},
      {3, 10 * kEntry, {"PRTLIB/REPORTPF", "PRTLIB/STATEMENT"}},
      {4, kEntry, {"PRTLIB/STATEMENT"}},
      {5, 10 * kEntry, {}},
      {1, kEntry - 1, {}},
      {1, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " into " + std::to_string(c.receiverLength));
    ObjectCall call;
    call.start = c.start;
    call.receiverLength = c.receiverLength;
    transport::CallReply reply = Call(call);
    ASSERT_EQ(reply.status, transport::CallReply::Status::Completed);
    EXPECT_EQ(Names(reply), c.names);
    hostbytes::ListInformationView information =
        hostbytes::ParseListInformation(reply.outputs[2]);
    // The total counts the matching files whatever the start and the receiver length: starting at
    // 5 still reports 4, with 0 returned.
    EXPECT_EQ(information.total, 4);
    EXPECT_EQ(information.returned, static_cast<std::int32_t>(c.names.size()));
  }
}

TEST_F(ListObjectsTest, ValuesTheHostDoesNotTakeEndTheCallWithTheirMessage) {
  // Starts from the default call, which the host accepts, and changes what the case is about, so
  // the message can be put down to that change.
  auto with = [](auto change) {
    ObjectCall call;
    change(call);
    return call;
  };
  const struct {
    const char* what;
    ObjectCall call;
    // Null marks a call that has to complete instead of ending with a message.
    const char* message;
  } cases[] = {
      {"an unknown format", with([](ObjectCall& c) { c.format = "OBJL0200"; }), "CPF3C91"},
      {"an unknown object type", with([](ObjectCall& c) { c.type = "*FILE"; }), "CPF3C95"},
      {"a library with a blank", with([](ObjectCall& c) { c.library = "PRT LIB"; }), "CPF3C95"},
      {"a library starting with a digit", with([](ObjectCall& c) { c.library = "1LIB"; }),
       "CPF3C95"},
      {"a special value the host does not have", with([](ObjectCall& c) { c.library = "*USRLIBL"; }),
       "CPF3C95"},
      {"a name in lower case", with([](ObjectCall& c) { c.name = "labelpf"; }), "CPF3C95"},
      {"a starting entry of 0", with([](ObjectCall& c) { c.start = 0; }), "CPF3C95"},
      {"a negative receiver length", with([](ObjectCall& c) { c.receiverLength = -1; }),
       "CPF3C92"},
      {"a library the system does not know", with([](ObjectCall& c) { c.library = "NOLIB"; }),
       "CPF3C96"},
      {"*CURLIB without a current library stands for QGPL", with([](ObjectCall& c) {
         c.system = "MIDDLE";
         c.type = "*OUTQ";
         c.library = "*CURLIB";
       }),
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    transport::CallReply reply = Call(c.call);
    // The accepted case checks the status alone; the loop moves on before the message checks,
    // which would fail for it.
    if (c.message == nullptr) {
      EXPECT_EQ(reply.status, transport::CallReply::Status::Completed);
      continue;
    }
    ASSERT_EQ(reply.status, transport::CallReply::Status::Failed);
    ASSERT_EQ(reply.messages.size(), 1u);
    EXPECT_EQ(reply.messages[0].id, c.message);
  }
}

TEST_F(ListObjectsTest, LibraryListsAreCheckedAndOlderDatabasesGetTheDefaultList) {
  simhost::LibraryList list;
  ASSERT_TRUE(host_->ReadLibraryList("DEMO", &list).ok());
  EXPECT_EQ(list.libraries, (std::vector<std::string>{"QSYS", "QUSRSYS", "QGPL", "PRTLIB"}));
  EXPECT_EQ(list.current, "SALESLIB");

  // Three lists that are refused: the same library twice, a library in lower case, and a current
  // library with a blank in its name.
  EXPECT_FALSE(host_->SetLibraryList("DEMO", {{"QGPL", "QGPL"}, ""}).ok());
  EXPECT_FALSE(host_->SetLibraryList("DEMO", {{"qgpl"}, ""}).ok());
  EXPECT_FALSE(host_->SetLibraryList("DEMO", {{"QGPL"}, "CURRENT LIB"}).ok());
  // Leaves out a current library, which is allowed, and puts SALESLIB before QSYS so that the
  // order can be told from an alphabetical one.
  ASSERT_TRUE(host_->SetLibraryList("DEMO", {{"SALESLIB", "QSYS"}, ""}).ok());
  ASSERT_TRUE(host_->ReadLibraryList("DEMO", &list).ok());
  EXPECT_EQ(list.libraries, (std::vector<std::string>{"SALESLIB", "QSYS"}));
  ObjectCall call;
  call.library = "*LIBL";
  // With *LIBL the libraries come in the order of the list and the files by name within each
  // library. The six entries take 480 of the receiver's 800 bytes.
  EXPECT_EQ(Names(Call(call)), (std::vector<std::string>{"SALESLIB/DELIVERYPF", "SALESLIB/ORDERPF",
                                                         "SALESLIB/QUOTEPF", "QSYS/QPJOBLOG",
                                                         "QSYS/QPRINT", "QSYS/QSYSPRT"}));

  // This system never has a list set, so reading one has to give the default.
  AddSystem("FRESH", "060100");
  ASSERT_TRUE(host_->ReadLibraryList("FRESH", &list).ok());
  EXPECT_EQ(list.libraries, simhost::DefaultLibraryList().libraries);

  // A database of the first version, before session details and library lists: it is brought
  // up step by step, its systems get the default list and its sessions stay.
  std::vector<simhost::Session> sessionsBefore;
  ASSERT_TRUE(host_->ReadSessions("DEMO", &sessionsBefore).ok());
  // Lets go of the host before the test opens simhost.db itself and drops tables in it.
  host_.reset();
  {
    // The inner block ends the life of this handle before the new host opens the same file.
    auto database = simhost::OpenHostDatabase(home_.path() / "simhost.db");
    // SQLite keeps user_version in the database file. It is set back together with the tables and
    // columns, so that the number and the structure describe the same old version when the host
    // opens it.
    database->Execute("DROP TABLE library_list; DROP TABLE current_library; "
                      "ALTER TABLE sessions DROP COLUMN open_files; "
                      "ALTER TABLE sessions DROP COLUMN started; PRAGMA user_version = 1");
  }
  host_ = std::make_unique<simhost::SimulatedHost>(home_.path() / "simhost.db");
  std::vector<simhost::Session> sessionsAfter;
  ASSERT_TRUE(host_->ReadSessions("DEMO", &sessionsAfter).ok());
  EXPECT_EQ(sessionsAfter.size(), sessionsBefore.size());
  // The list set above went with the dropped table, so DEMO now reads as the default list with no
  // current library.
  ASSERT_TRUE(host_->ReadLibraryList("DEMO", &list).ok());
  EXPECT_EQ(list.libraries, simhost::DefaultLibraryList().libraries);
  EXPECT_EQ(list.current, "");
  std::vector<simhost::PrinterFile> files;
  ASSERT_TRUE(host_->ReadPrinterFiles("DEMO", &files).ok());
  // Ten of these were listed above: four in PRTLIB, three in SALESLIB and three in QSYS.
  EXPECT_EQ(files.size(), 14u);  // what the database held stays
}

TEST_F(ListObjectsTest, PrinterFilesAreAddedByHandOrGeneratedAsTheHostTakesThem) {
  EXPECT_TRUE(host_->AddPrinterFile("DEMO", {"QGPL", "NEWPF", "New printer file"}).ok());
  // Library and name together identify a printer file; a different description does not make it a
  // new one.
  EXPECT_EQ(host_->AddPrinterFile("DEMO", {"QGPL", "NEWPF", ""}).code(),
            simhost::Status::Code::AlreadyExists);
  // The next three break one limit each: upper case for the library, 10 characters for the name
  // and 50 for the description, the widths of the entry's fields.
  EXPECT_FALSE(host_->AddPrinterFile("DEMO", {"qgpl", "LOWPF", ""}).ok());
  EXPECT_FALSE(host_->AddPrinterFile("DEMO", {"QGPL", "ELEVENCHARS", ""}).ok());
  EXPECT_FALSE(host_->AddPrinterFile("DEMO", {"QGPL", "LONGPF", std::string(51, 'x')}).ok());

  // The first run takes numbers 1 to 5 and the second 6 to 10, so ten files exist afterwards.
  ASSERT_TRUE(host_->Populate("DEMO", {.printerFiles = 5}).ok());
  ASSERT_TRUE(host_->Populate("DEMO", {.printerFiles = 5}).ok());  // numbers taken are skipped
  EXPECT_FALSE(host_->Populate("DEMO", {.printerFiles = -1}).ok());
  ObjectCall call;
  call.library = "GENPRTF";
  transport::CallReply reply = Call(call);
  ASSERT_EQ(reply.status, transport::CallReply::Status::Completed);
  std::vector<std::string> names = Names(reply);
  // The default receiver holds exactly ten entries, so an eleventh file would not show in this
  // count; a larger number of generated files needs a longer receiver.
  ASSERT_EQ(names.size(), 10u);
  EXPECT_EQ(names.front(), "GENPRTF/PF00000001");
  EXPECT_EQ(names.back(), "GENPRTF/PF00000010");
}

}  // namespace
