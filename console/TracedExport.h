// An export of the module bound by the console, callable like the function itself, that
// traces each call: the export's name, its arguments as they stand after the call (so outputs
// such as a result reference or a returned pointer show what the export gave back) and, when
// it returns one, its result, as "GetShareCount(0x6030000a1b20, 0) = 12". With the trace off a
// call costs one test more than the plain call.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

#include "console/Trace.h"
#include "console/TraceText.h"

template <typename Function>
class TracedExport;

template <typename Result, typename... Params>
class TracedExport<Result (*)(Params...)> {
 public:
  using Function = Result (*)(Params...);

  // Not bound.
  TracedExport() = default;
  // `function` (null when it could not be bound) traced under `name` into `trace`, which must
  // outlive this object.
  TracedExport(Function function, const char* name, Trace& trace)
      : function_(function), name_(name), trace_(&trace) {}

  explicit operator bool() const { return function_ != nullptr; }
  friend bool operator==(const TracedExport& bound, std::nullptr_t) {
    return bound.function_ == nullptr;
  }

  // Calls the export, which must be bound, and traces the call.
  Result operator()(Params... args) const {
    if constexpr (std::is_void_v<Result>) {
      function_(args...);
      if (Tracing()) Record(TraceTexts(args...), "");
    } else {
      Result result = function_(args...);
      if (Tracing()) Record(TraceTexts(args...), " = " + TraceText(result));
      return result;
    }
  }

 private:
  bool Tracing() const { return trace_ != nullptr && trace_->on(); }

  void Record(const std::string& arguments, const std::string& result) const {
    trace_->Line(std::string(name_) + "(" + arguments + ")" + result);
  }

  Function function_ = nullptr;
  const char* name_ = "";
  Trace* trace_ = nullptr;
};
