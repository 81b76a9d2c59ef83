#include "output/output.h"

namespace Vorn {

namespace {

// The position of the last byte of the unit that starts at Start: an include line ends at its
// line feed, any other unit at the line feed of the next "}\n", or at the end of the block.
std::size_t Unit_End(const std::string& Block, std::size_t Start, std::size_t Line_Feed) {
  if (Block[Start] == '#') return Line_Feed;
  std::size_t brace = Block.find("}\n", Start);
  return brace == std::string::npos ? Block.size() - 1 : brace + 1;
}

}  // namespace

// note [merge]: the block is cut into units (an include line; or everything up to and with
// the next "}\n"), and a unit is added only when the file does not hold its first line, with
// placeholders replaced as the finished file has them, anywhere as a plain substring. So
// hand-written bodies survive, and a block merged into its own finished result adds nothing.
// A last line without a line feed is never looked at.
std::string Merge_Callbacks(const std::string& Block, std::string Old, const std::string& Base) {
  Merge_Target target(std::move(Old));
  std::size_t start = 0;
  for (std::size_t line_feed = Block.find('\n', start); line_feed != std::string::npos;
       line_feed = Block.find('\n', start)) {
    if (line_feed == start) {
      start = line_feed + 1;
      continue;
    }
    std::size_t end = Unit_End(Block, start, line_feed);
    std::string first_line = Block.substr(start, line_feed + 1 - start);
    if (!target.Contains(Replace_Placeholders(first_line, Base))) {
      std::string_view unit(Block.data() + start, end + 1 - start);
      if (Block[start] == '#') {
        target.Place_Include(std::string(unit));
      } else {
        target.Append("\n");
        target.Append(unit);
      }
    }
    start = end + 1;
  }
  return target.Take();
}

}  // namespace Vorn
