/*
 * Checks names, passwords, shares, sessions and server information against field sizes and value
 * ranges. CheckShare, CheckSession and CheckServerInformation pass their texts to CheckField,
 * which measures them in the system's own encoding, and they return the first failure, so a caller
 * sees one problem at a time. The small IsValid functions hold the plain value rules and return a
 * bool without a message, for callers that word their own errors.
 */
#include "simhost/HostRules.h"

#include <string>

#include "simhost/layouts/HostDateTime.h"
#include "simhost/layouts/HostTextCodec.h"

namespace simhost {
namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

Status Invalid(const SystemInfo& system, const std::string& what) {
  return Status::InvalidArgument("system " + system.name + ": " + what);
}

// Checks that the text takes at most `length` host bytes; `required` refuses an empty one.
Status CheckField(const SystemInfo& system, HostTextCodec& codec, std::string_view field,
                  std::string_view text, std::size_t length, bool required) {
  if (required && text.empty()) return Invalid(system, std::string(field) + " is empty");
  // The limit counts host bytes, not the bytes of the given UTF-8 text: a u with umlaut is two
  // bytes there but one in a single-byte EBCDIC page, so text.size() could refuse text that fits.
  std::size_t bytes = codec.Encode(text).size();
  if (bytes > length) {
    return Invalid(system, std::string(field) + " '" + std::string(text) + "' takes " +
                               std::to_string(bytes) + " bytes; the host field holds " +
                               std::to_string(length));
  }
  return Status::Ok();
}

// Looser than IsValidShareName: a name with a blank inside, such as MY SHARE, passes here but not
// there.
Status CheckShareName(const ShareRecord& share, const SystemInfo& system, HostTextCodec& codec) {
  // The required check runs first, so front() and back() below never see an empty name.
  if (Status status = CheckField(system, codec, "share name", share.name, kShareNameLength, true);
      !status.ok()) {
    return status;
  }
  // "*ALL" and its kind are the list program's own words; blanks would vanish in the field.
  if (share.name.front() == '*' || share.name.front() == ' ' || share.name.back() == ' ') {
    return Invalid(system, "share name '" + share.name + "' is not valid");
  }
  return Status::Ok();
}

Status CheckFileShare(const ShareRecord& share, const SystemInfo& system, HostTextCodec& codec) {
  if (Status status = CheckDirectory(share.path, system, codec); !status.ok()) return status;
  if (!IsValidPermission(share.permission)) {
    return Invalid(system, "permission " + std::to_string(share.permission) + " of share " +
                               share.name + " is not 1 or 2");
  }
  if (!IsValidTextConversion(share.textConversion)) {
    return Invalid(system, "text conversion '" + share.textConversion + "' of share " +
                               share.name + " is not 0, 1 or 2");
  }
  if (!IsValidConversionCcsid(share.textConversionCcsid)) {
    return Invalid(system, "text conversion CCSID of share " + share.name + " is out of range");
  }
  // The count is tested before the loop, so an oversized list costs no encoding. No extensions at
  // all is valid, but an empty string in the list is not, because each one is required.
  if (share.extensions.size() > kExtensionMaximumCount) {
    return Invalid(system, "share " + share.name + " has more than 100 file extensions");
  }
  for (const std::string& extension : share.extensions) {
    if (Status status =
            CheckField(system, codec, "file extension", extension, kExtensionLength, true);
        !status.ok()) {
      return status;
    }
  }
  return Status::Ok();
}

Status CheckPrintShare(const ShareRecord& share, const SystemInfo& system, HostTextCodec& codec) {
  const struct {
    std::string_view field;
    const std::string& text;
    bool required;
  } names[] = {{"output queue", share.outputQueue, true},
               {"output queue library", share.outputQueueLibrary, true},
               {"printer file", share.printerFile, false},
               {"printer file library", share.printerFileLibrary, false}};
  // An empty output queue or queue library is refused, while an empty printer file or library
  // passes; one of those two may be filled without the other.
  for (const auto& name : names) {
    if (Status status =
            CheckField(system, codec, name.field, name.text, kObjectNameLength, name.required);
        !status.ok()) {
      return status;
    }
  }
  if (!IsValidPrintType(share.printType)) {
    return Invalid(system, "print type " + std::to_string(share.printType) + " of share " +
                               share.name + " is not 1 to 4");
  }
  return CheckField(system, codec, "second print-share text", share.printerText,
                    kDescriptionLength, false);
}

}  // namespace

Status CheckSystemName(std::string_view name) {
  // The empty test must stand first, since front() on an empty view is undefined. The loop can
  // only turn valid off: AB-1 fails at the hyphen and stays failed through the 1.
  bool valid = !name.empty() && name.size() <= kSystemNameMaximum && IsLetter(name.front());
  for (char c : name) valid = valid && (IsLetter(c) || IsDigit(c));
  if (!valid) {
    return Status::InvalidArgument("system name '" + std::string(name) +
                                   "' is not valid: 1 to 8 letters and digits, starting with a letter");
  }
  return Status::Ok();
}

Status CheckUserProfile(std::string_view profile) {
  constexpr std::size_t kUserProfileMaximum = 10;
  constexpr std::string_view kSpecial = "$#@_";
  // Only a digit is barred from the front, so $ADMIN and _X pass while 1ABC fails. Lower case
  // passes too; nothing is folded here.
  bool valid = !profile.empty() && profile.size() <= kUserProfileMaximum && !IsDigit(profile.front());
  for (char c : profile) {
    valid = valid && (IsLetter(c) || IsDigit(c) || kSpecial.find(c) != std::string_view::npos);
  }
  if (!valid) {
    return Status::InvalidArgument("user profile '" + std::string(profile) +
                                   "' is not valid: 1 to 10 letters, digits, $ # @ and _, not starting with a digit");
  }
  return Status::Ok();
}

Status CheckPassword(std::string_view password) {
  constexpr std::size_t kPasswordMaximum = 128;
  // The size is in bytes, so a character of several bytes counts more than once. Neither message
  // repeats the password, which keeps it out of whatever shows the status text.
  if (password.empty() || password.size() > kPasswordMaximum) {
    return Status::InvalidArgument("a password is 1 to 128 bytes long");
  }
  for (char c : password) {
    if (c == '\n' || c == '\r' || c == '\0') {
      return Status::InvalidArgument("a password holds no line breaks or NUL characters");
    }
  }
  return Status::Ok();
}

bool IsValidShareName(std::string_view name) {
  constexpr std::string_view kSpecial = "$#@_-";
  bool valid = !name.empty() && name.size() <= kShareNameLength;
  for (char c : name) {
    valid = valid && (IsLetter(c) || IsDigit(c) || kSpecial.find(c) != std::string_view::npos);
  }
  return valid;
}

bool IsValidPermission(int permission) { return permission == 1 || permission == 2; }

bool IsValidMaximumUsers(int maximumUsers) { return maximumUsers >= -1; }

bool IsValidPrintType(int printType) { return printType >= 1 && printType <= 4; }

bool IsValidTextConversion(std::string_view setting) {
  return setting == "0" || setting == "1" || setting == "2";
}

// A range test only: a number inside it that names no known character set still passes.
bool IsValidConversionCcsid(int ccsid) { return ccsid >= 0 && ccsid <= 65535; }

// Common fields come first, then those of the device type. By the time a later check quotes
// share.name in its message, the name itself has already passed.
Status CheckShare(const ShareRecord& share, const SystemInfo& system, HostTextCodec& codec) {
  if (Status status = CheckShareName(share, system, codec); !status.ok()) return status;
  if (Status status =
          CheckField(system, codec, "description", share.description, kDescriptionLength, false);
      !status.ok()) {
    return status;
  }
  if (!IsValidMaximumUsers(share.maximumUsers)) {
    return Invalid(system, "maximum users of share " + share.name + " is below -1");
  }
  if (share.currentUsers < 0) {
    return Invalid(system, "current users of share " + share.name + " is negative");
  }
  // Whatever is not File is checked as a print share, so a further device type would need its own
  // branch.
  return share.type == DeviceType::File ? CheckFileShare(share, system, codec)
                                        : CheckPrintShare(share, system, codec);
}

Status CheckDirectory(std::string_view path, const SystemInfo& system, HostTextCodec& codec) {
  // The empty test guards front(). A path of just / passes, and one such as home/x is refused
  // before its length is looked at.
  if (path.empty() || path.front() != '/') {
    return Invalid(system, "path '" + std::string(path) + "' is not absolute");
  }
  return CheckField(system, codec, "path", path, kPathMaximum, true);
}

Status CheckSession(const Session& session, const SystemInfo& system, HostTextCodec& codec) {
  // The braced list runs all three checks, left to right, before the loop starts; the loop then
  // returns the first failure in that order.
  for (Status status :
       {CheckField(system, codec, "user", session.user, kUserNameLength, true),
        CheckField(system, codec, "workstation name", session.workstationName,
                   kWorkstationNameLength, true),
        CheckField(system, codec, "workstation address", session.workstationAddress,
                   kWorkstationAddressMaximum, true)}) {
    if (!status.ok()) return status;
  }
  if (session.openFiles < 0) {
    return Invalid(system, "open files of the session of " + session.user + " is negative");
  }
  // An empty start means none is recorded and skips the parse; anything else must be accepted by
  // HostDateTimeOf.
  if (!session.started.empty() && !HostDateTimeOf(session.started)) {
    return Invalid(system, "session start '" + session.started +
                               "' is not a time YYYY-MM-DD HH:MM:SS between 1900 and 2099");
  }
  return Status::Ok();
}

Status CheckServerInformation(const ServerInformation& information, const SystemInfo& system,
                              HostTextCodec& codec) {
  if (Status status = CheckField(system, codec, "server name", information.serverName,
                                 kServerNameLength, true);
      !status.ok()) {
    return status;
  }
  // Domain name and description may be empty, unlike the server name; the domain name is held to
  // the size of an object name.
  if (Status status = CheckField(system, codec, "domain name", information.domainName,
                                 kObjectNameLength, false);
      !status.ok()) {
    return status;
  }
  if (Status status = CheckField(system, codec, "server description", information.description,
                                 kDescriptionLength, false);
      !status.ok()) {
    return status;
  }
  const std::string& authentication = information.networkAuthentication;
  if (authentication != "0" && authentication != "1" && authentication != "2") {
    return Invalid(system, "network authentication '" + authentication + "' is not 0, 1 or 2");
  }
  if (information.idleTimeoutSeconds < -1) {
    return Invalid(system, "idle timeout is below -1");
  }
  return Status::Ok();
}

}  // namespace simhost
