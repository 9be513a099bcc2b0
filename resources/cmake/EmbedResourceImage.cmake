# cmake -DIMAGE=file.res -DSOURCE=file.cpp -P EmbedResourceImage.cmake
# Writes a C++ source that holds the bytes of IMAGE and exports them as the module's resource
# image (platform/extras/ResourceImage.h).
file(READ ${IMAGE} hex HEX)
get_filename_component(image_name ${IMAGE} NAME)
string(LENGTH "${hex}" hex_length)
set(lines "")
set(bytes_per_line 16)
math(EXPR chars_per_line "${bytes_per_line} * 2")
foreach(start RANGE 0 ${hex_length} ${chars_per_line})
  string(SUBSTRING "${hex}" ${start} ${chars_per_line} chunk)
  if(chunk STREQUAL "")
    break()
  endif()
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1, " line "${chunk}")
  string(STRIP "${line}" line)
  string(APPEND lines "    ${line}\n")
endforeach()
file(WRITE ${SOURCE} "// Generated at build time from ${image_name}, the compiled resource script; do not edit.
#include \"platform/extras/ModuleExports.h\"
#include \"platform/extras/ResourceImage.h\"

namespace {

// Resource data is read in WORDs and DWORDs, as Windows maps it: the image starts aligned.
alignas(8) constexpr BYTE kImage[] = {
${lines}};

}  // namespace

extern \"C\" SENDREL_EXPORT SendrelResourceBytes SendrelResourceImage() {
  return {kImage, static_cast<DWORD>(sizeof kImage)};
}
")
