// Every fault between the console and the host server (sendrel-hostd), in one table: where it strikes (a relay
// between them drops, delays, cuts short or garbles the traffic), what the console prints, its
// exit status and what the host holds afterwards. The console never hangs: each wait ends at a
// time-out.
#include <chrono>
#include <functional>

#include "tests/e2e/network/ConsoleOverNetwork.h"

namespace nete2e {
namespace {

using testing::HasSubstr;
using testing::Not;
using testsupport::FaultPoint;
using testsupport::ServerFault;
using transport::wire::FrameKind;

// Drives one console command through each row of a fault table and compares its error text, its
// exit status and the host's store with what the row expects. A row gets a fresh NetworkWorld that
// is first connected normally; its strike function then arms the relay or changes the connection,
// and only after that does the command run. The commands are a removal, a listing and the end of a
// session, because a lost reply means something different for a change than for a read.
const std::vector<std::string> kRemoveScratch = {"share", "remove", "DEMO", "SCRATCH"};
const std::vector<std::string> kListShares = {"shares", "DEMO"};
const std::vector<std::string> kEndSession = {"sessions", "end", "DEMO", "1582632962"};
// Expected wherever the removal's call was sent and no usable reply came back, since the console
// cannot tell whether the host ran it.
constexpr const char* kMayHaveChanged =
    "The host may have made the change: check with 'sendrel-admin shares DEMO' before trying "
    "again.";

// Aims a fault at the call of one host program, leaving the sign-on and description before it
// untouched. The minute matters to DelayReply: the rows using it set a reply time-out of 300 ms,
// so the console gives up long before the reply would come.
FaultPoint AtCall(const char* program, ServerFault fault) {
  return {FrameKind::CallRequest, program, 1, fault, std::chrono::minutes(1)};
}

// One row of the table. The trailing flag may be left out, and then the text is not checked for a
// claim that the host may have changed.
struct FaultCase {
  const char* where;
  std::vector<std::string> command;
  // Sets the fault up in the world, after the system was pointed at its server.
  std::function<void(NetworkWorld&)> strike;
  // Fragments, not whole lines, because ports and certificate hashes differ from run to run. An
  // empty list demands that standard error is empty.
  std::vector<std::string> printed;  // each on standard error
  int exitCode;
  // Checked for every row, so listings and session commands also prove that they left the share
  // alone.
  bool scratchAfterwards;  // whether the host still holds the share SCRATCH
  // Set where the failure comes before a change could reach the host, or where the command only
  // reads.
  bool promisesNoChange = false;  // the text must not say the host may have changed
};

// Needs a running relay, so it cannot follow StopRelay in the same world.
void Fault(NetworkWorld& world, const FaultPoint& point) { world.relay().SetFault(point); }

// Rows with the same fault can expect opposite results. A dropped listing request is sent again
// and succeeds, while a dropped removal is reported with exit status 1, as repeating a change
// could apply it twice.
const FaultCase kFaults[] = {
    {"nothing listens at the address",
     kRemoveScratch,
     [](NetworkWorld& world) {
       // The address must be copied first: StopRelay destroys the relay that gives it. The port
       // then refuses connections.
       const std::string address = world.relay().address();
       world.StopRelay();
       world.Connect("DEMO", address);
     },
     {"The system DEMO cannot be reached: the connection to 127.0.0.1:", "was refused"},
     1, true, true},
    {"the server takes the connection but never answers the handshake",
     kListShares,
     [](NetworkWorld& world) {
       // Kept by the "connection set" that PointAtSilentListener runs next, as the expected text
       // names 300 ms.
       world.SetTimeout("Connect timeout", 300);
       world.PointAtSilentListener();
     },
     {"The system DEMO cannot be reached: no connection to 127.0.0.1:",
      "within the connect time-out of 300 ms"},
     1, true, true},
    {"the password is wrong",
     kListShares,
     [](NetworkWorld& world) { world.UsePassword("not-the-password"); },
     {"The system DEMO at 127.0.0.1:", "refused the sign-on of tester", kSignOnRefusal},
     1, true, true},
    {"the connection is lost before the description's reply",
     kRemoveScratch,
     [](NetworkWorld& world) {
       // The description is requested before the removal is called, so losing its reply leaves
       // SCRATCH in place and the error need not warn of a change.
       Fault(world, {FrameKind::DescribeRequest, "", 1, ServerFault::DropReply});
     },
     {"was lost after the request for its release and CCSID was sent, before any reply"},
     1, true, true},
    {"the change request is dropped before the host runs it",
     kRemoveScratch,
     [](NetworkWorld& world) { Fault(world, AtCall("QSYS/QZLSRMS", ServerFault::DropRequest)); },
     {"The connection to the system DEMO at 127.0.0.1:",
      "was lost after the call of QSYS/QZLSRMS was sent, before any reply", kMayHaveChanged},
     1, true},
    {"the host made the change, the connection is lost before the reply",
     kRemoveScratch,
     [](NetworkWorld& world) { Fault(world, AtCall("QSYS/QZLSRMS", ServerFault::DropReply)); },
     {"was lost after the call of QSYS/QZLSRMS was sent, before any reply", kMayHaveChanged},
     1, false},
    {"the host made the change, the reply is cut short",
     kRemoveScratch,
     [](NetworkWorld& world) { Fault(world, AtCall("QSYS/QZLSRMS", ServerFault::CutReplyShort)); },
     {"was lost in the middle of the reply to the call of QSYS/QZLSRMS", kMayHaveChanged},
     1, false},
    {"the host made the change, the reply comes after the reply time-out",
     kRemoveScratch,
     [](NetworkWorld& world) {
       // Shortens the default wait of 30000 ms. The relay holds back only the reply, so the host
       // has already removed SCRATCH when the console gives up.
       world.SetTimeout("Reply timeout", 300);
       Fault(world, AtCall("QSYS/QZLSRMS", ServerFault::DelayReply));
     },
     {"did not answer QSYS/QZLSRMS within the reply time-out of 300 ms", kMayHaveChanged},
     1, false},
    {"the host made the change, the reply is garbled",
     kRemoveScratch,
     [](NetworkWorld& world) { Fault(world, AtCall("QSYS/QZLSRMS", ServerFault::GarbleReply)); },
     {"sent a garbled reply to the call of QSYS/QZLSRMS", kMayHaveChanged},
     1, false},
    {"the host ended the session, the reply is dropped",
     kEndSession,
     [](NetworkWorld& world) { Fault(world, AtCall("QSYS/QZLSENSS", ServerFault::DropReply)); },
     {"was lost after the call of QSYS/QZLSENSS was sent, before any reply",
      "The host may have ended the session: check with 'sendrel-admin sessions DEMO'"},
     1, true},
    {"the list's reply does not start as a frame",
     kListShares,
     [](NetworkWorld& world) { Fault(world, AtCall("QSYS/QZLSOLST", ServerFault::GarbleReply)); },
     {"The system DEMO at 127.0.0.1:", "sent a garbled reply to the call of QSYS/QZLSOLST"},
     1, true, true},
    {"the list's reply is of another version",
     kListShares,
     [](NetworkWorld& world) {
       // Reported as garbled like the other unreadable replies, but the text must also mention the
       // version.
       Fault(world, AtCall("QSYS/QZLSOLST", ServerFault::WrongVersionReply));
     },
     {"sent a garbled reply to the call of QSYS/QZLSOLST", "version"},
     1, true, true},
    {"the list's reply announces more than the frame bound",
     kListShares,
     [](NetworkWorld& world) {
       Fault(world, AtCall("QSYS/QZLSOLST", ServerFault::OversizedReply));
     },
     {"sent a garbled reply to the call of QSYS/QZLSOLST"},
     1, true, true},
    {"the list's reply arrives as bytes that are no TLS record",
     kListShares,
     [](NetworkWorld& world) { Fault(world, AtCall("QSYS/QZLSOLST", ServerFault::GarbleRecord)); },
     {"sent a garbled reply to the call of QSYS/QZLSOLST"},
     1, true, true},
    {"the list's reply is delayed past the reply time-out",
     kListShares,
     [](NetworkWorld& world) {
       // Same delay as for the removal, but a listing changes nothing, so the error carries no
       // warning about the host's state.
       world.SetTimeout("Reply timeout", 300);
       Fault(world, AtCall("QSYS/QZLSOLST", ServerFault::DelayReply));
     },
     {"did not answer QSYS/QZLSOLST within the reply time-out of 300 ms"},
     1, true, true},
    {"the server shows another certificate than the pinned one",
     kRemoveScratch,
     [](NetworkWorld& world) {
       // The order matters: the pin records the first relay's certificate, and the relay started
       // next shows a different one. Without the pin there would be nothing to compare it with.
       world.Pin();
       world.RestartRelayWithNewCertificate();
     },
     {"showed a certificate other than the one pinned for it: pinned SHA-256 ",
      ", shown SHA-256 ", "sendrel-admin connection forget-certificate DEMO"},
     1, true, true},
    // The connection is made again for the next call, which succeeds.
    {"the connection closes after the description's reply",
     kListShares,
     [](NetworkWorld& world) {
       // The reply itself arrives, so only the following call finds the connection closed.
       Fault(world, {FrameKind::DescribeRequest, "", 1, ServerFault::CloseAfterReply});
     },
     {},
     0, true, true},
    {"the connection closes under the list's request",
     kListShares,
     [](NetworkWorld& world) { Fault(world, AtCall("QSYS/QZLSOLST", ServerFault::DropRequest)); },
     {},
     0, true, true},
};

TEST(NetworkFaults, EachFaultIsOneClearErrorAndTheHostHoldsWhatWasDone) {
  for (const FaultCase& fault : kFaults) {
    SCOPED_TRACE(fault.where);
    // Built anew for each row, so that a removed share, a pinned certificate, a time-out or an
    // armed fault cannot reach the next one.
    NetworkWorld world;
    world.Connect();
    // Must come after Connect, whose address some rows replace, and before the command, which
    // meets the fault.
    fault.strike(world);
    const testsupport::ConsoleResult run = Admin(fault.command);
    EXPECT_EQ(run.exitCode, fault.exitCode) << run.err;
    for (const std::string& text : fault.printed) EXPECT_THAT(run.err, HasSubstr(text));
    // With no fragments the loop above checks nothing, so silence is asserted here.
    if (fault.printed.empty()) {
      EXPECT_EQ(run.err, "");
    }
    if (fault.promisesNoChange) {
      EXPECT_THAT(run.err, Not(HasSubstr("may have made the change")));
    }
    // Opens the store directly instead of asking through the relay, so it works even where the
    // relay was stopped or is still faulty.
    EXPECT_EQ(world.HostHasShare("DEMO", "SCRATCH"), fault.scratchAfterwards);
    // Host text and fault text reach the terminal as one line each, no control characters.
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
  }
}

}  // namespace
}  // namespace nete2e
