#include "output/finish.h"
#include "output/merge.h"
#include "output/merge_target.h"

namespace Vorn {

namespace {

// The position of the last byte of the unit that starts at Start: an include line ends at its
// line feed, any other unit at the line feed of the next "}\n", or at the end of the block.
std::size_t Unit_End(const std::string& Block, std::size_t Start, std::size_t Line_Feed) {
  if (Block[Start] == '#') return Line_Feed;
  std::size_t brace = Block.find("}\n", Start);
  return brace == std::string::npos ? Block.size() - 1 : brace + 1;
}

// Bytes with every line feed that has no carriage return in front of it given one.
std::string With_Crlf(std::string_view Bytes) {
  std::string text;
  text.reserve(Bytes.size() + Bytes.size() / 16);
  for (std::size_t at = 0; at < Bytes.size(); ++at) {
    if (Bytes[at] == '\n' && (at == 0 || Bytes[at - 1] != '\r')) text += '\r';
    text += Bytes[at];
  }
  return text;
}

}  // namespace

// note [merge]: the block is cut into units (an include line; or everything up to and with
// the next "}\n"), and a unit is added only when the file does not hold its first line, with
// placeholders replaced as the finished file has them, anywhere as a plain substring. So
// hand-written bodies survive, and a block merged into its own finished result adds nothing.
// A last line without a line feed is never looked at.
//
// note [line ends]: a file saved by an editor that ends lines with "\r\n" holds each first
// line with a carriage return in front of its line feed, which counts as holding it. The units
// added take the style of most of the file's line ends ("\r\n" only when more of them end so
// than with "\n" alone), their line feeds and the one in front of an appended unit alike, and
// an include is placed where it would go in the file's twin with "\n" alone. So a file with
// "\r\n" throughout merges as its twin does, and the bytes already in a file never change.
std::string Merge_Callbacks(const std::string& Block, std::string Old, const std::string& Base) {
  Merge_Target target(std::move(Old));
  const bool crlf = target.Ends_Lines_With_Crlf();
  std::size_t start = 0;
  for (std::size_t line_feed = Block.find('\n', start); line_feed != std::string::npos;
       line_feed = Block.find('\n', start)) {
    if (line_feed == start) {
      start = line_feed + 1;
      continue;
    }
    std::size_t end = Unit_End(Block, start, line_feed);
    std::string first_line = Block.substr(start, line_feed + 1 - start);
    if (!target.Contains_Either_Ending(Replace_Placeholders(first_line, Base))) {
      std::string_view unit(Block.data() + start, end + 1 - start);
      if (Block[start] == '#') {
        target.Place_Include(crlf ? With_Crlf(unit) : std::string(unit));
      } else if (crlf) {
        target.Append("\r\n");
        target.Append(With_Crlf(unit));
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
