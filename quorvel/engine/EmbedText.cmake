# Writes a C++ source whose function FUNCTION (declared in HEADER, inside NAMESPACE) returns the
# bytes of INPUT as a NUL-terminated text, byte for byte. Run as a script at build time:
#
#   cmake -DINPUT=FILE -DOUTPUT=FILE.cpp -DHEADER=DIR/NAME.h -DNAMESPACE=NS -DFUNCTION=NAME
#         -P EmbedText.cmake
#
# The bytes are written as character literals, not as a raw string: a raw string would lose a
# carriage return and end early at its own delimiter, and a single literal may outgrow what a
# compiler accepts. Whatever the file holds comes back unchanged.
foreach(variable INPUT OUTPUT HEADER NAMESPACE FUNCTION)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "EmbedText.cmake: ${variable} is not set")
  endif()
endforeach()

file(READ "${INPUT}" hex HEX)
# Sixteen bytes a line, each as '\xHH'.
string(REGEX REPLACE "(................................)" "\\1\n" hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1', " bytes "${hex}")
string(REGEX REPLACE " *\n" "\n    " bytes "${bytes}")
# The text is handed out NUL-terminated: a NUL inside it would cut it short without a word.
string(FIND "${bytes}" "'\\x00'" nul)
if(NOT nul EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds a NUL byte, which the embedded text cannot carry")
endif()

get_filename_component(input_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}" "// Generated at build time from ${input_name} by EmbedText.cmake; edit that file instead.

#include \"${HEADER}\"

namespace ${NAMESPACE} {
namespace {

constexpr char kEmbeddedText[] = {
    ${bytes}'\\0'};

}  // namespace

const char* ${FUNCTION}() { return kEmbeddedText; }

}  // namespace ${NAMESPACE}
")
