// What every platform's host code pages share: the known CCSIDs and their ICU converter names,
// the per-thread cache and the request CCSIDs; the conversion itself is each platform's own.
#include "client/programcall/HostCodepage.h"

#include <algorithm>
#include <map>

namespace programcall {
namespace {

// The converter names are string literals, so ConverterName can hand out the pointer without
// anyone owning or freeing it.
struct CcsidName {
  std::uint32_t ccsid;
  const char* converter;
};

// The CCSIDs the client knows and the ICU converter of each.
constexpr CcsidName kKnownCcsids[] = {
    {37, "ibm-37"},       {273, "ibm-273"},     {277, "ibm-277"},     {278, "ibm-278"},
    {280, "ibm-280"},     {284, "ibm-284"},     {285, "ibm-285"},     {297, "ibm-297"},
    {420, "ibm-420"},     {424, "ibm-424"},     {500, "ibm-500"},     {838, "ibm-838"},
    {870, "ibm-870"},     {871, "ibm-871"},     {875, "ibm-875"},     {1025, "ibm-1025"},
    {1026, "ibm-1026"},   {1047, "ibm-1047"},   {1112, "ibm-1112"},   {1122, "ibm-1122"},
    {1123, "ibm-1123"},   {1140, "ibm-1140"},   {1141, "ibm-1141"},   {1142, "ibm-1142"},
    {1143, "ibm-1143"},   {1144, "ibm-1144"},   {1145, "ibm-1145"},   {1146, "ibm-1146"},
    {1147, "ibm-1147"},   {1148, "ibm-1148"},   {1149, "ibm-1149"},   {930, "ibm-930"},
    {937, "ibm-937"},     {1399, "ibm-1399"},   {5026, "ibm-5026"},   {5035, "ibm-5035"},
    {367, "US-ASCII"},    {437, "ibm-437"},     {819, "ISO-8859-1"},  {850, "ibm-850"},
    {1252, "windows-1252"}, {1208, "UTF-8"},    {1200, "UTF-16BE"},   {13488, "UTF-16BE"},
    {1202, "UTF-16LE"},
};

}  // namespace

// Scans the table row by row, since its rows are not sorted. Two CCSIDs may share one converter:
// 1200 and 13488 both give "UTF-16BE".
const char* HostCodepage::ConverterName(std::uint32_t ccsid) {
  for (const CcsidName& known : kKnownCcsids) {
    if (known.ccsid == ccsid) return known.converter;
  }
  return nullptr;
}

std::vector<std::uint32_t> HostCodepage::KnownCcsids() {
  std::vector<std::uint32_t> ccsids;
  for (const CcsidName& known : kKnownCcsids) ccsids.push_back(known.ccsid);
  // The table is grouped rather than ordered (1149 is followed by 930), so the ascending order has
  // to be made here.
  std::sort(ccsids.begin(), ccsids.end());
  return ccsids;
}

bool HostCodepage::IsKnown(std::uint32_t ccsid) { return ConverterName(ccsid) != nullptr; }

// Asking opens the code page for the calling thread and keeps it. CCSID 37 writes a blank as one
// byte and passes, 1200 writes two and does not. UTF-8 passes as well, because only the blank is
// measured.
bool HostCodepage::EncodesRequests(std::uint32_t ccsid) {
  HostCodepage* codepage = ForCcsid(ccsid);
  return codepage != nullptr && codepage->blank().size() == 1;
}

// Tries to open every known code page on the calling thread; those that open stay cached there
// until the thread ends.
std::vector<std::uint32_t> HostCodepage::RequestCcsids() {
  std::vector<std::uint32_t> ccsids;
  for (const CcsidName& known : kKnownCcsids) {
    if (EncodesRequests(known.ccsid)) ccsids.push_back(known.ccsid);
  }
  std::sort(ccsids.begin(), ccsids.end());
  return ccsids;
}

HostCodepage* HostCodepage::ForCcsid(std::uint32_t ccsid) {
  // Entries are never erased, so a returned pointer stays valid until the thread ends.
  thread_local std::map<std::uint32_t, std::unique_ptr<HostCodepage>> opened;
  auto found = opened.find(ccsid);
  if (found != opened.end()) return found->second.get();

  const char* name = ConverterName(ccsid);
  if (name == nullptr) return nullptr;
  ConverterHandle converter = OpenConverter(ccsid, name);
  // Failures are not cached: the next call for the same CCSID tries to open the converter again.
  if (!converter) return nullptr;
  std::unique_ptr<HostCodepage> codepage(new HostCodepage(ccsid, std::move(converter)));
  // An empty blank is how a failed Encode in the constructor shows here; the unique_ptr then frees
  // the code page and its converter.
  if (codepage->blank_.empty()) return nullptr;
  return opened.emplace(ccsid, std::move(codepage)).first->second.get();
}

// Encode uses converter_, so it can only run in the body, once the members are initialised. Its
// result is not checked here; ForCcsid looks at blank_ instead.
HostCodepage::HostCodepage(std::uint32_t ccsid, ConverterHandle converter)
    : ccsid_(ccsid), converter_(std::move(converter)) {
  Encode(_T(" "), blank_);
}

// Converter is an incomplete type in this file. Destroying the handle still compiles because
// ConverterCloser's call operator, defined by each platform, does the delete.
HostCodepage::~HostCodepage() = default;

}  // namespace programcall
