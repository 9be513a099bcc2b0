// The calls that change the host (add, change and remove shares, end sessions) against the
// simulated host through the real program-call component: what reaches the host, what the
// user is shown for each refusal, and where the error-record pointer ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/programcall/FormatTable.h"
#include "client/programcall/PcMessageLibrary.h"
#include "client/programcall/StaticFormat.h"
#include "module/host/HostMessages.h"
#include "module/host/HostShareCall.h"
#include "module/host/qzlsnssapis.h"
#include "platform/afx/AfxFormatString.h"
#include "platform/afx/CString.h"
#include "platform/afx/CStringArray.h"
#include "platform/afx/ModuleState.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Modules.h"
#include "platform/win32/Resources.h"
#include "tests/simhost/HostBytes.h"
#include "tests/support/HostedModule.h"

namespace {

using testsupport::HostedModule;

// Program names as the transport log records them; CallsOf counts the logged requests by these
// names.
constexpr const char* kChangeFileShare = "QSYS/QZLSCHFS";
constexpr const char* kRemoveShare = "QSYS/QZLSRMS";
constexpr const char* kEndSession = "QSYS/QZLSENSS";

using RemoveShareFn = void (*)(LPCWSTR shareName, LPCWSTR system, PcErrorRecord** error);

// The whole stack, plus the message library as the test executable's resource source, since the
// calls that are not exported run here with the executable's module state.
class HostCallsTest : public testing::Test {
 protected:
  // The old resource handle is read before it is replaced, since the destructor has to put it
  // back. LAB must exist before its share is added, and TEXTS is the share that most tests here
  // change, remove or collide with.
  HostCallsTest() {
    messages_ = LoadLibraryW(CString(PcMessageLibraryDirectory()) + _T("HKRUMNSS.DLL"));
    previousResources_ = AfxGetResourceHandle();
    AfxSetResourceHandle(messages_);
    EXPECT_TRUE(stack_.host().AddSystem("LAB", "060100").ok());
    AddHostShare("TEXTS", "/lab/texts", {".txt"});
  }
  // Puts the old handle back before freeing the library, so the module state does not point at an
  // unloaded module. The body runs before the members are destroyed, so stack_ is still whole at
  // this point.
  ~HostCallsTest() override {
    AfxSetResourceHandle(previousResources_);
    FreeLibrary(messages_);
  }

  // A failed ASSERT leaves this helper but not the test that called it: the test goes on without
  // the share.
  void AddHostShare(const std::string& name, const std::string& path,
                    std::vector<std::string> extensions, const std::string& system = "LAB") {
    simhost::ShareRecord share;
    share.name = name;
    share.path = path;
    share.description = "Texts of the lab";
    share.textConversion = "1";
    share.extensions = std::move(extensions);
    ASSERT_TRUE(stack_.host().AddShare(system, share).ok());
  }

  // Expected texts are loaded by id from the same message library the calls use, so the tests
  // compare against the resource and do not repeat its wording.
  CString String(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
  }
  // The insert replaces %1 in the string, for example the share name in string 68.
  CString String(UINT id, LPCWSTR insert) {
    CString text;
    AfxFormatString1(text, String(id), insert);
    return text;
  }

  const std::vector<win32::MessageBoxRecord>& Boxes() { return stack_.presenter().MessageBoxes(); }
  // Empty when nothing was shown, so a missing box fails the comparison instead of calling back()
  // on an empty vector.
  std::u16string LastBox() { return Boxes().empty() ? std::u16string() : Boxes().back().text; }

  // Fixes the arguments the tests do not vary and derives the extension count from the array. A
  // null array goes with a count of 0. The result is 0 on success and -1 on failure.
  int Change(LPCWSTR share, LPCWSTR path, CStringArray* extensions, LPCWSTR system, PcErrorRecord** error) {
    return ChangeFileShare(share, _T("Texts of the lab"), path, -1, _T("2"), system, error, 0, _T("1"),
                           extensions, extensions == nullptr ? 0 : static_cast<DWORD>(extensions->GetSize()));
  }
  // Like Change, but for a new share, with its own fixed description, user limit, permission and
  // conversion flag.
  int Add(LPCWSTR share, LPCWSTR path, CStringArray* extensions, LPCWSTR system, PcErrorRecord** error) {
    return ::AddFileShare(share, _T("New share"), path, 5, _T("1"), system, error, 0, _T("0"), extensions,
                        extensions == nullptr ? 0 : static_cast<DWORD>(extensions->GetSize()));
  }

  HostedModule stack_;
  HINSTANCE messages_ = nullptr;
  HINSTANCE previousResources_ = nullptr;
};

TEST_F(HostCallsTest, ChangeRetriesARefusedExtensionListInThreeCallsAndSucceeds) {
  CStringArray extensions;
  extensions.Add(_T(".csv"));
  extensions.Add(_T(".log  "));
  PcErrorRecordOwner error;
  EXPECT_EQ(Change(_T("TEXTS"), _T("/lab/texts"), &extensions, _T("LAB"), error.slot()), 0);
  EXPECT_FALSE(error.failed());
  EXPECT_EQ(stack_.CallsOf(kChangeFileShare), 3);
  // The failed call, one with no extensions, one with the full count.
  const auto& requests = stack_.log().requests;
  ASSERT_EQ(requests.size(), 3u);
  // Parameter 11 of the change call is the extension count. The sequence 2, 0, 2 proves the order
  // of the three requests, which the number of calls alone would not.
  EXPECT_EQ(hostbytes::ReadBe32(requests[0].parameters[11].data, 0), 2);
  EXPECT_EQ(hostbytes::ReadBe32(requests[1].parameters[11].data, 0), 0);
  EXPECT_EQ(hostbytes::ReadBe32(requests[2].parameters[11].data, 0), 2);
  EXPECT_TRUE(Boxes().empty());
  std::vector<std::string> stored;
  ASSERT_TRUE(stack_.host().ReadShareExtensions("LAB", "TEXTS", &stored).ok());
  EXPECT_EQ(stored, (std::vector<std::string>{".csv", ".log"}));
  // The caller's texts are as they were.
  EXPECT_EQ(extensions[1], CString(_T(".log  ")));
}

// Blanks and tabs at the end are both dropped: ".md \t " goes out as the three characters ".md",
// which at two bytes each give the length 6. The trimming happens on a copy, so the caller's array
// and path must compare equal to what was passed in.
TEST_F(HostCallsTest, ExtensionsAreSentBigEndianWithoutTrailingBlanks) {
  CStringArray extensions;
  extensions.Add(_T(".md \t "));
  PcErrorRecordOwner error;
  CString path(_T("/lab/new"));
  // The directory has to exist first, because an add with a missing path is refused.
  ASSERT_TRUE(stack_.host().AddDirectory("LAB", "/lab/new").ok());
  EXPECT_EQ(Add(_T("NEWSHARE"), path, &extensions, _T("LAB"), error.slot()), 0);
  EXPECT_FALSE(error.failed());
  const transport::Bytes& list = stack_.log().requests.at(0).parameters.at(10).data;
  // One entry: its length in bytes, then 46 bytes of big-endian UTF-16, zero-padded.
  ASSERT_GE(list.size(), 50u);
  EXPECT_EQ(hostbytes::ReadBe32(list, 0), 6);
  transport::Bytes text(list.begin() + 4, list.begin() + 50);
  transport::Bytes expected = hostbytes::Utf16Be(".md");
  // Grows the 6 text bytes to the full 46-byte field with zeros, so the comparison covers the
  // padding as well.
  expected.resize(46, 0);
  EXPECT_EQ(text, expected);
  EXPECT_EQ(path, CString(_T("/lab/new")));
  EXPECT_EQ(extensions[0], CString(_T(".md \t ")));
}

// The two releases sit on either side of the switch: 050200 still gets CCSID 13488 and 050300
// already gets 1200. The bytes of this path are the same in both cases and only the label differs.
// The length parameter counts bytes, so the 7 characters of "/data/x" give 14.
TEST_F(HostCallsTest, PathTravelsAsBigEndianUtf16WithTheCcsidOfTheRelease) {
  struct Case {
    const char* system;
    const char* release;
    std::int32_t ccsid;
  };
  for (const Case& c : {Case{"OLDPATH", "050200", 13488}, Case{"NEWPATH", "050300", 1200}}) {
    SCOPED_TRACE(c.system);
    ASSERT_TRUE(stack_.host().AddSystem(c.system, c.release).ok());
    ASSERT_TRUE(stack_.host().AddDirectory(c.system, "/data/x").ok());
    // Without this, requests.at(0) in the second pass would still be the request of the first.
    stack_.ClearLog();
    PcErrorRecordOwner error;
    EXPECT_EQ(Add(_T("PATHS"), _T("/data/x"), nullptr, CString::FromUtf8(c.system), error.slot()), 0);
    EXPECT_FALSE(error.failed());
    const auto& parameters = stack_.log().requests.at(0).parameters;
    EXPECT_EQ(parameters.at(1).data, hostbytes::Utf16Be("/data/x"));
    EXPECT_EQ(hostbytes::ReadBe32(parameters.at(2).data, 0), 14);
    EXPECT_EQ(hostbytes::ReadBe32(parameters.at(3).data, 0), c.ccsid);
  }
}

// An extension is passed but does not reach this host. The list would travel as parameter 10,
// which a request of eight parameters does not have.
TEST_F(HostCallsTest, AHostBelow040400ReceivesEightParameters) {
  ASSERT_TRUE(stack_.host().AddDirectory("LEGACY", "/legacy/new").ok());
  PcErrorRecordOwner error;
  CStringArray extensions;
  extensions.Add(_T(".txt"));
  EXPECT_EQ(Add(_T("OLDHOST"), _T("/legacy/new"), &extensions, _T("LEGACY"), error.slot()), 0);
  EXPECT_FALSE(error.failed());
  EXPECT_EQ(stack_.log().requests.at(0).parameters.size(), 8u);
}

// Each refusal: what the user sees and where the pointer ends (always null for add and change).
TEST_F(HostCallsTest, RefusalsShowTheSystemsOwnExplanation) {
  // One owner serves all the calls below. A refused add or change leaves the pointer null once the
  // user has been told, so the next call starts with an empty slot.
  PcErrorRecordOwner error;

  EXPECT_EQ(Add(_T("TEXTS"), _T("/lab/texts"), nullptr, _T("LAB"), error.slot()), -1);
  EXPECT_FALSE(error.failed());
  std::u16string exists = LastBox();
  // The box holds the host's own text, a blank line, then string 68 with the share name. The size
  // check that follows requires at least one character ahead of the two line feeds.
  EXPECT_TRUE(exists.ends_with(std::u16string(u"\n\n") + String(68, _T("TEXTS")).GetString()));
  EXPECT_GT(exists.size(), String(68, _T("TEXTS")).GetLength() + 2u);  // the host's text first

  EXPECT_EQ(Change(_T("NOSUCH"), _T("/lab/texts"), nullptr, _T("LAB"), error.slot()), -1);
  EXPECT_FALSE(error.failed());
  EXPECT_TRUE(LastBox().ends_with(std::u16string(u"\n\n") + String(69, _T("NOSUCH")).GetString()));

  EXPECT_EQ(Add(_T("NOPATH"), _T("/lab/missing"), nullptr, _T("LAB"), error.slot()), -1);
  EXPECT_FALSE(error.failed());
  // A missing path shows the string alone, without the host's text in front. The same condition
  // has one string for an add, 106, and another for a change, 107.
  EXPECT_EQ(LastBox(), String(106, _T("")).GetString());

  EXPECT_EQ(Change(_T("TEXTS"), _T("/lab/missing"), nullptr, _T("LAB"), error.slot()), -1);
  EXPECT_EQ(LastBox(), String(107, _T("")).GetString());

  // Comes last because it alters LAB for the calls that follow. The share name is new and the path
  // exists, so neither of the earlier refusals can get in the way.
  ASSERT_TRUE(stack_.host().SetFileServerRunning("LAB", false).ok());
  EXPECT_EQ(Add(_T("OTHER"), _T("/lab/texts"), nullptr, _T("LAB"), error.slot()), -1);
  EXPECT_FALSE(error.failed());
  EXPECT_EQ(LastBox(), String(70).GetString());
  for (const auto& box : Boxes()) EXPECT_NE(box.style & MB_ICONWARNING, 0u);
}

// Calls AddFileShare directly because the Add helper fixes the permission at "1".
TEST_F(HostCallsTest, OtherHostMessagesGoToTheMessageDialog) {
  PcErrorRecordOwner error;
  // A bad permission value is refused with a message the share calls do not explain.
  EXPECT_EQ(::AddFileShare(_T("BADPERM"), _T("x"), _T("/lab/texts"), -1, _T("7"), _T("LAB"), error.slot(), 0,
                         _T("0"), nullptr, 0),
            -1);
  EXPECT_FALSE(error.failed());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].caption.find(u"LAB"), std::u16string::npos);  // "TOVIN - LAB"
  // The id is taken from the logged reply and not written out here, so the test holds whichever
  // message the host picks for a bad permission.
  const std::string id = stack_.log().replies.at(0).messages.at(0).id;
  EXPECT_NE(Boxes()[0].text.find(CString::FromUtf8(id).GetString()), std::u16string::npos);
}

// The data of CPFB68A carries the share name at bytes 10 to 21 and the reason at 22 to 25. Cut to
// 20 bytes, it ends inside the name and before the reason, so the message cannot be interpreted
// and goes to the dialog with its id.
TEST_F(HostCallsTest, ShortSubstitutionDataIsShownWholeInsteadOfRead) {
  stack_.log().tamper = [](const transport::CallRequest&, transport::CallReply& reply) {
    for (auto& message : reply.messages) message.substitution.resize(20);
  };
  PcErrorRecordOwner error;
  EXPECT_EQ(Add(_T("TEXTS"), _T("/lab/texts"), nullptr, _T("LAB"), error.slot()), -1);
  EXPECT_FALSE(error.failed());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].text.find(u"CPFB68A"), std::u16string::npos);  // the message dialog
}

// The whole reply is replaced, so no host message is left to explain the failure. The box then
// shows the transport's failure text, two blanks and string 95.
TEST_F(HostCallsTest, AnErrorWithoutHostMessagesShowsItsTextAndTheCommunicationHint) {
  stack_.log().tamper = [](const transport::CallRequest&, transport::CallReply& reply) {
    reply = transport::CallReply{};
    reply.status = transport::CallReply::Status::Rejected;
    reply.failureText = "the line dropped";
  };
  PcErrorRecordOwner error;
  EXPECT_EQ(Change(_T("TEXTS"), _T("/lab/texts"), nullptr, _T("LAB"), error.slot()), -1);
  EXPECT_FALSE(error.failed());
  EXPECT_TRUE(LastBox().ends_with(std::u16string(u"  ") + String(95).GetString()));
  EXPECT_NE(LastBox().find(u"the line dropped"), std::u16string::npos);
}

// The marker means there is nothing to report. Both functions have to recognise it before they
// treat the pointer as a record, and neither may replace it with null.
TEST_F(HostCallsTest, TheNoRecordMarkerIsLeftAloneAndNothingIsShown) {
  PcErrorRecordOwner error(PcNoErrorRecord());
  EXPECT_EQ(ReportShareApiMessages(error.slot(), nullptr, kAddContext), 0);
  ShowHostError(error.slot(), _T("LAB"));
  EXPECT_EQ(error.get(), PcNoErrorRecord());
  EXPECT_TRUE(Boxes().empty());
}

// Binds by number because export 127 has no name in the export table. The same pointer slot serves
// both removals, and it ends null after the success as well as after the refusal that was shown.
TEST_F(HostCallsTest, RemoveThroughTheExportAndItsReasonTwo) {
  auto removeShare = stack_.Export<RemoveShareFn>(127);
  ASSERT_NE(removeShare, nullptr);
  PcErrorRecordOwner error;
  removeShare(_T("TEXTS"), _T("LAB"), error.slot());
  EXPECT_FALSE(error.failed());
  std::optional<simhost::ShareRecord> gone;
  // Looking up an absent share still succeeds, so ok() proves just that the lookup ran; the empty
  // optional proves the share is gone.
  ASSERT_TRUE(stack_.host().FindShare("LAB", "TEXTS", &gone).ok());
  EXPECT_FALSE(gone.has_value());
  EXPECT_TRUE(Boxes().empty());

  // Removing it again: the host's text and string 69, and a null pointer.
  removeShare(_T("TEXTS"), _T("LAB"), error.slot());
  EXPECT_FALSE(error.failed());
  EXPECT_TRUE(LastBox().ends_with(std::u16string(u"\n\n") + String(69, _T("TEXTS")).GetString()));
  EXPECT_EQ(stack_.CallsOf(kRemoveShare), 2);
}

// Stands outside the fixture because it needs a stack without a main window. With no window to own
// a dialog nothing is shown, and the record left in the pointer is the caller's one sign of
// failure. There is no LAB here, so the call goes to DEMO.
TEST(RemoveWithoutWindow, KeepsTheRecordSoTheCallerKnowsItFailed) {
  HostedModule::Options options;
  options.mainWindow = false;
  HostedModule stack(options);
  // A refusal the share calls cannot explain (its data is cut short) would go to the dialog.
  stack.log().tamper = [](const transport::CallRequest&, transport::CallReply& reply) {
    for (auto& message : reply.messages) message.substitution.resize(8);
  };
  auto removeShare = stack.Export<RemoveShareFn>(127);
  ASSERT_NE(removeShare, nullptr);
  PcErrorRecordOwner error;
  removeShare(_T("NOSUCH"), _T("DEMO"), error.slot());
  ASSERT_NE(error.record(), nullptr);
  // A refusal that came from the host gives kind 4 here; the calls in this file that stop before
  // the host leave kind 3.
  EXPECT_EQ(error.record()->kind(), 4);
  EXPECT_TRUE(stack.presenter().MessageBoxes().empty());
}

// DEMO brings its own sessions. The first supplies an id for the session form, and the one with a
// colon in its address supplies an IPv6 address for the expanded form.
TEST_F(HostCallsTest, EndSessionChoosesItsFormByReleaseAndAddress) {
  std::vector<simhost::Session> sessions;
  ASSERT_TRUE(stack_.host().ReadSessions("DEMO", &sessions).ok());
  ASSERT_FALSE(sessions.empty());
  auto ipv6 = std::find_if(sessions.begin(), sessions.end(), [](const simhost::Session& s) {
    return s.workstationAddress.find(':') != std::string::npos;
  });
  ASSERT_NE(ipv6, sessions.end());

  PcErrorRecordOwner error;
  // "*SESSID" takes the session form on every release.
  EndSession(_T("*SESSID"), sessions.front().id.data(), _T("DEMO"), error.slot());
  EXPECT_FALSE(error.failed());
  // The session id has to arrive byte for byte, with no text conversion on the way.
  EXPECT_EQ(stack_.log().requests.at(0).parameters.at(2).data,
            transport::Bytes(sessions.front().id.begin(), sessions.front().id.end()));

  // An IPv6 address from 060100: the expanded form, the address in parameter 2.
  const std::array<std::uint8_t, 8> none{};
  // Clears the first call, so that requests[0] and the count of 1 below belong to the IPv6 call
  // alone.
  stack_.ClearLog();
  EndSession(CString::FromUtf8(ipv6->workstationAddress), none.data(), _T("DEMO"), error.slot());
  EXPECT_FALSE(error.failed());
  ASSERT_EQ(stack_.log().requests.size(), 1u);
  EXPECT_EQ(stack_.log().requests[0].parameters.at(2).data.size(), 50u);
  EXPECT_EQ(stack_.CallsOf(kEndSession), 1);
}

TEST_F(HostCallsTest, AnIpv6AddressBelow060100DoesNotFitTheSessionForm) {
  // The session form's selector holds 15 characters: the address is not cut to fit (that
  // could end another workstation's sessions), the call stops before reaching the host.
  const std::array<std::uint8_t, 8> none{};
  PcErrorRecordOwner error;
  // The address has 19 characters, 4 more than the selector holds. The eight zero bytes merely
  // fill the session id argument, since the session is chosen by address here.
  EndSession(_T("2001:db8::1a2b:3c4d"), none.data(), _T("MIDDLE"), error.slot());
  ASSERT_NE(error.record(), nullptr);
  EXPECT_EQ(error.record()->kind(), 3);
  EXPECT_EQ(stack_.CallsOf(kEndSession), 0);
}

}  // namespace

namespace {

// Rewrites the first host message of every failed reply with the given id and substitution data,
// keeping the host's own text bytes.
void RewriteFirstMessage(HostedModule& stack, std::string id, transport::Bytes substitution) {
  // Captures copies, because the hook runs on later calls, after the arguments of this function
  // are gone. A caller that changes its data must therefore call this function again. A reply
  // without messages passes through untouched.
  stack.log().tamper = [id, substitution](const transport::CallRequest&,
                                          transport::CallReply& reply) {
    if (reply.messages.empty()) return;
    reply.messages[0].id = id;
    reply.messages[0].substitution = substitution;
  };
}

// Substitution data of "CPFB68A" as the host lays it out: share name (EBCDIC, blank-padded) at
// 10, reason at 22, second reason word at 44.
transport::Bytes ShareRefusedData(std::uint32_t reason, std::uint32_t secondReason = 0) {
  // 48 bytes reach exactly to the end of the second reason word, which occupies 44 to 47.
  transport::Bytes data(48, 0);
  const std::uint8_t texts[] = {0xE3, 0xC5, 0xE7, 0xE3, 0xE2};  // "TEXTS" in CCSID 37
  // Blanks go in first, 0x40 in EBCDIC, across the 12-byte name; the five letters then overwrite
  // the front and leave seven blanks as padding.
  std::fill(data.begin() + 10, data.begin() + 22, 0x40);
  std::copy(std::begin(texts), std::end(texts), data.begin() + 10);
  for (int i = 0; i < 4; ++i) {
    // Writes both words big-endian, highest byte first: the shifts run 24, 16, 8, 0, so reason 9
    // becomes 00 00 00 09.
    data[22 + i] = static_cast<std::uint8_t>(reason >> (24 - 8 * i));
    data[44 + i] = static_cast<std::uint8_t>(secondReason >> (24 - 8 * i));
  }
  return data;
}

// The add is refused because TEXTS exists, and the rewrite turns that refusal into reason 9. No
// extensions were passed, so there is nothing to retry, and the user sees string 71 without the
// host's text in front.
TEST_F(HostCallsTest, ReasonNineOutsideTheRetryShowsTheExtensionText) {
  RewriteFirstMessage(stack_, "CPFB68A", ShareRefusedData(9));
  PcErrorRecordOwner error;
  EXPECT_EQ(Add(_T("TEXTS"), _T("/lab/texts"), nullptr, _T("LAB"), error.slot()), -1);
  EXPECT_FALSE(error.failed());
  EXPECT_EQ(LastBox(), String(71, _T("TEXTS")).GetString());
}

// The data is complete this time, so it is the reason value 3, not a short length, that sends the
// message to the dialog. The dialog starts with the id, a colon and a blank.
TEST_F(HostCallsTest, AnUnexplainedReasonGoesToTheMessageDialog) {
  RewriteFirstMessage(stack_, "CPFB68A", ShareRefusedData(3));
  PcErrorRecordOwner error;
  EXPECT_EQ(Add(_T("TEXTS"), _T("/lab/texts"), nullptr, _T("LAB"), error.slot()), -1);
  EXPECT_FALSE(error.failed());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_TRUE(Boxes()[0].text.starts_with(u"CPFB68A: "));
}

TEST_F(HostCallsTest, APathMessageAfterARemoveShowsABlankAndKeepsTheRecord) {
  // The last of the 14 bytes decides how the message is treated. With 6 it counts as explained and
  // the box holds a single blank; with 5 the dialog shows the message with its id. The record
  // stays with the caller in both cases.
  transport::Bytes data(14, 0);
  data[13] = 6;
  RewriteFirstMessage(stack_, "CPFB682", data);
  auto removeShare = stack_.Export<RemoveShareFn>(127);
  ASSERT_NE(removeShare, nullptr);
  PcErrorRecordOwner error;
  removeShare(_T("NOSUCH"), _T("LAB"), error.slot());
  ASSERT_NE(error.record(), nullptr);
  EXPECT_EQ(LastBox(), u" ");
  // Empties the slot, so that the record found after the second removal must come from that call.
  error.reset();

  // Any other value is not explained: the whole error is shown instead.
  data[13] = 5;
  // The hook still holds the old copy of data, so the changed byte takes effect only once it is
  // installed again.
  RewriteFirstMessage(stack_, "CPFB682", data);
  removeShare(_T("NOSUCH"), _T("LAB"), error.slot());
  ASSERT_NE(error.record(), nullptr);
  EXPECT_TRUE(LastBox().starts_with(u"CPFB682: "));
}

// The second message is a copy of the first under another id. One box has to list both, each on a
// line that starts with its own id.
TEST_F(HostCallsTest, TheMessageDialogShowsEveryMessage) {
  stack_.log().tamper = [](const transport::CallRequest&, transport::CallReply& reply) {
    if (reply.messages.empty()) return;
    transport::HostMessage second = reply.messages[0];
    second.id = "CPF9898";
    reply.messages.push_back(second);
  };
  // An id of eight zero bytes matches no session on LAB, so the host refuses the request and the
  // reply carries a message to duplicate.
  const std::array<std::uint8_t, 8> none{};
  PcErrorRecordOwner error;
  EndSession(_T("*SESSID"), none.data(), _T("LAB"), error.slot());
  // A refused end session is shown and its record stays for the caller.
  ASSERT_NE(error.record(), nullptr);
  ASSERT_EQ(Boxes().size(), 1u);
  const std::u16string& text = Boxes()[0].text;
  const std::u16string firstId = CString::FromUtf8(stack_.log().replies.at(0).messages.at(0).id).GetString();
  EXPECT_TRUE(text.starts_with(firstId + u": ")) << CString(text.c_str()).ToUtf8();
  EXPECT_NE(text.find(u"\nCPF9898: "), std::u16string::npos);
}

// The output queue and its library travel in one argument: the queue name is padded to 10
// characters and the library follows, as in "PRT01     QUSRSYS". The flag after the system name
// ends up as the share's published state, 1 for true and 0 for false.
TEST_F(HostCallsTest, PrintSharesAreAddedAndChangedWithTheirNumbersAndFlag) {
  PcErrorRecordOwner error;
  EXPECT_EQ(AddPrintShare(_T("LABPRT"), _T("PRT01     QUSRSYS"), _T("Lab printer"), _T("2"),
                          _T("Second text"), _T(""), _T("DEMO"), 1, error.slot()),
            0);
  EXPECT_FALSE(error.failed());
  std::optional<simhost::ShareRecord> added;
  ASSERT_TRUE(stack_.host().FindShare("DEMO", "LABPRT", &added).ok());
  ASSERT_TRUE(added.has_value());
  EXPECT_EQ(added->printType, 2);
  EXPECT_TRUE(added->published);
  EXPECT_EQ(added->printerText, "Second text");

  // A print type that is not a number is sent as 0, which the host refuses.
  stack_.ClearLog();
  // "two" shows that the text is converted without a check on the caller's side: the request goes
  // out with 0 in parameter 3, and the refusal comes from the host.
  EXPECT_EQ(ChangePrintShare(_T("LABPRT"), _T("PRT01     QUSRSYS"), _T("Lab printer"), _T("two"),
                             _T(""), _T(""), _T("DEMO"), 0, error.slot()),
            -1);
  EXPECT_FALSE(error.failed());
  EXPECT_EQ(hostbytes::ReadBe32(stack_.log().requests.at(0).parameters.at(3).data, 0), 0);
  EXPECT_EQ(stack_.log().requests.at(0).parameters.size(), 8u);

  // The share still exists after the refused change, so the same call with a numeric type
  // succeeds. It also clears the published flag that the add had set.
  EXPECT_EQ(ChangePrintShare(_T("LABPRT"), _T("PRT01     QUSRSYS"), _T("Changed"), _T("3"), _T(""),
                             _T(""), _T("DEMO"), 0, error.slot()),
            0);
  ASSERT_TRUE(stack_.host().FindShare("DEMO", "LABPRT", &added).ok());
  EXPECT_EQ(added->description, "Changed");
  EXPECT_EQ(added->printType, 3);
  EXPECT_FALSE(added->published);
}

// 25 characters need 50 bytes and the entry has 46. The call fails with -1 like a host refusal but
// ends differently: no box is shown and the record stays in the pointer for the caller to report.
TEST_F(HostCallsTest, AnExtensionLongerThanTheEntryIsRefusedBeforeTheHost) {
  CStringArray extensions;
  extensions.Add(_T(".abcdefghijklmnopqrstuvwx"));  // 25 characters, the entry holds 23
  PcErrorRecordOwner error;
  EXPECT_EQ(Change(_T("TEXTS"), _T("/lab/texts"), &extensions, _T("LAB"), error.slot()), -1);
  ASSERT_NE(error.record(), nullptr);
  EXPECT_EQ(error.record()->kind(), 3);
  EXPECT_EQ(stack_.CallsOf(kChangeFileShare), 0);
  EXPECT_EQ(stack_.CallsOf("QSYS/QZLSADFS"), 0);
  // A second owner, since the first still holds the record of the change.
  PcErrorRecordOwner addError;
  EXPECT_EQ(Add(_T("LONGEXT"), _T("/lab/texts"), &extensions, _T("LAB"), addError.slot()), -1);
  ASSERT_NE(addError.record(), nullptr);
  EXPECT_EQ(stack_.CallsOf("QSYS/QZLSADFS"), 0);
  EXPECT_TRUE(Boxes().empty());
}

// Below 040400 the list is never sent, so the long extension of the process-wide settings must
// not stop the call there.
TEST_F(HostCallsTest, AnExtensionLongerThanTheEntryStopsNoCallToAHostBelow040400) {
  // The directory must be there before the share that points to it. The share starts without
  // extensions, so the change below has none to keep or replace.
  ASSERT_TRUE(stack_.host().AddDirectory("LEGACY", "/legacy/long").ok());
  AddHostShare("OLDTEXTS", "/legacy/long", {}, "LEGACY");
  CStringArray extensions;
  extensions.Add(_T(".abcdefghijklmnopqrstuvwx"));
  PcErrorRecordOwner error;
  EXPECT_EQ(Add(_T("OLDNEW"), _T("/legacy/long"), &extensions, _T("LEGACY"), error.slot()), 0);
  EXPECT_FALSE(error.failed());
  EXPECT_EQ(Change(_T("OLDTEXTS"), _T("/legacy/long"), &extensions, _T("LEGACY"), error.slot()), 0);
  EXPECT_FALSE(error.failed());
  ASSERT_EQ(stack_.log().requests.size(), 2u);
  // Eight parameters for the add and for the change show that the list was left out of both, not
  // shortened to fit.
  for (const auto& request : stack_.log().requests) EXPECT_EQ(request.parameters.size(), 8u);
  EXPECT_TRUE(Boxes().empty());
}

// A share call over a parameter format the component refused: the call is not prepared, the
// caller's pointer holds a record that names the format and the reason instead of the
// out-of-memory text, and nothing reaches the host.
constexpr PcFieldEntry kBrokenRemoveFields[] = {programcall::table::Text(0),
                                                programcall::table::Binary()};
constexpr PcFormatDescriptor kBrokenRemove = programcall::table::Format(kBrokenRemoveFields);

TEST_F(HostCallsTest, ACallOverARefusedFormatLeavesItsReasonAndSendsNothing) {
  // Constructing the format does not throw when registration is refused. The object remains
  // usable, and registered() tells the two outcomes apart.
  const programcall::StaticFormat broken(u"QZLSRMS parameters", kBrokenRemove);
  ASSERT_FALSE(broken.registered());
  PcErrorRecordOwner error;
  // The constructor does the preparing, so the record is already in the slot before anything is
  // called; ready() tells the caller to stop there.
  HostShareCall request(broken, _T("LAB"), error.slot());
  EXPECT_FALSE(request.ready());
  ASSERT_NE(error.record(), nullptr);
  EXPECT_EQ(error.record()->kind(), 3);
  // The number in "field 0" is the zero-based position in the table, here the text field declared
  // with length 0.
  EXPECT_EQ(error.record()->text(), u"The format QZLSRMS parameters was refused when it was registered: "
                           u"field 0: a text or bytes field needs a length.");
  EXPECT_TRUE(stack_.log().requests.empty());
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
