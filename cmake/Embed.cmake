# Writes OUTPUT, a source file whose FUNCTION returns the bytes of INPUT. Run by tenon_embed.

file(READ "${INPUT}" bytes HEX)
string(REGEX REPLACE "(..)" "0x\\1," bytes "${bytes}")
file(WRITE "${OUTPUT}" "#include <string_view>
namespace tenon {
std::string_view ${FUNCTION}() {
  static const unsigned char bytes[] = {${bytes}0};
  return {reinterpret_cast<const char*>(bytes), sizeof bytes - 1};
}
}  // namespace tenon
")
