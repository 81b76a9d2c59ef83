// A C++ tokenizer just good enough to hold generated code to its literals and comments: names,
// numbers, literals (prefixed and raw), comments and one-byte punctuators, after line splicing.
// Digraphs and trigraphs are not read; generated code has neither.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "fuzz/code_check.h"

namespace Vorn::Fuzz {
namespace {

// Longest delimiter of a raw string literal that the language allows.
constexpr std::size_t kRawDelimiterLimit = 16;

bool Is_Name_Byte(char Byte) {
  return (Byte >= 'a' && Byte <= 'z') || (Byte >= 'A' && Byte <= 'Z') ||
         (Byte >= '0' && Byte <= '9') || Byte == '_';
}
bool Is_Digit(char Byte) { return Byte >= '0' && Byte <= '9'; }
bool Is_Blank(char Byte) {
  return Byte == ' ' || Byte == '\t' || Byte == '\n' || Byte == '\r' || Byte == '\v' ||
         Byte == '\f';
}
bool Is_Punctuator(char Byte) {
  return std::string_view("{}[]()#;:?.<>=+-*/%^&|~!,").find(Byte) != std::string_view::npos;
}
bool Is_Literal_Prefix(std::string_view Name) {
  return Name == "u8" || Name == "u" || Name == "U" || Name == "L";
}
bool Is_Raw_Prefix(std::string_view Name) {
  return Name == "R" || Name == "u8R" || Name == "uR" || Name == "UR" || Name == "LR";
}

// The source with every backslash-newline removed, and where each was (the offset in the joined
// text of the byte that followed it). The splices of a raw string's body are not put back: they
// would only change a body, never where a literal ends, unless a body spells its own end.
struct Joined_Lines {
  std::string Text;
  std::vector<std::size_t> Splices;
};

Joined_Lines Join_Lines(std::string_view Source) {
  Joined_Lines joined;
  joined.Text.reserve(Source.size());
  for (std::size_t i = 0; i < Source.size(); ++i) {
    if (Source[i] == '\\' && i + 1 < Source.size() && Source[i + 1] == '\n') {
      joined.Splices.push_back(joined.Text.size());
      i += 1;
    } else if (Source[i] == '\\' && Source.substr(i + 1, 2) == "\r\n") {
      joined.Splices.push_back(joined.Text.size());
      i += 2;
    } else {
      joined.Text.push_back(Source[i]);
    }
  }
  return joined;
}

class Scanner {
 public:
  Scanner(std::string_view Source, std::vector<Token>& Tokens)
      : Joined(Join_Lines(Source)), Text(Joined.Text), Out(Tokens) {}

  std::string Run() {
    std::size_t at = 0;
    while (at < Text.size()) {
      std::string error;
      at = Scan_Token(at, error);
      if (!error.empty()) return error;
    }
    return "";
  }

 private:
  char Byte(std::size_t At) const { return At < Text.size() ? Text[At] : '\0'; }

  // Offsets asked for never go back, so the count goes on from the last one.
  std::size_t Line_Of(std::size_t Offset) {
    for (; Counted < Offset && Counted < Text.size(); ++Counted) {
      if (Text[Counted] == '\n') ++Line;
    }
    for (; Next_Splice < Joined.Splices.size() && Joined.Splices[Next_Splice] <= Offset;
         ++Next_Splice) {
      ++Line;
    }
    return Line;
  }

  std::string Error_At(std::size_t Offset, const std::string& What) {
    return "line " + std::to_string(Line_Of(Offset)) + ": " + What;
  }

  void Emit(Token_Kind Kind, std::size_t From, std::size_t To) {
    const std::size_t line = Line_Of(From);
    Out.push_back({Kind, Text.substr(From, To - From), line});
  }

  // Scans the token at At (blanks are skipped) and returns where the next one may begin.
  std::size_t Scan_Token(std::size_t At, std::string& Error) {
    const char byte = Text[At];
    if (Is_Blank(byte)) return At + 1;
    if (byte == '/' && Byte(At + 1) == '/') return Scan_Line_Comment(At);
    if (byte == '/' && Byte(At + 1) == '*') return Scan_Block_Comment(At, Error);
    if (Is_Digit(byte) || (byte == '.' && Is_Digit(Byte(At + 1)))) return Scan_Number(At);
    if (Is_Name_Byte(byte)) return Scan_Name(At, Error);
    if (byte == '"' || byte == '\'') return Scan_Quoted(At, At, Error);
    if (byte == '<' && Begins_Header_Name()) {
      const std::size_t end = Text.find_first_of(">\n", At);
      if (end != std::string::npos && Text[end] == '>') {
        Emit(Token_Kind::kString, At, end + 1);
        return end + 1;
      }
    }
    if (Is_Punctuator(byte)) {
      if (byte == '/' && At > 0 && Text[At - 1] == '*' && !Out.empty() &&
          Out.back().Kind == Token_Kind::kPunctuator && Out.back().Text == "*") {
        Error = Error_At(At, "a comment's end outside a comment");
        return At;
      }
      Emit(Token_Kind::kPunctuator, At, At + 1);
      return At + 1;
    }
    Emit(Token_Kind::kStray, At, At + 1);
    return At + 1;
  }

  // "#include" first on its line, before a "<".
  bool Begins_Header_Name() const {
    const std::size_t count = Out.size();
    if (count < 2 || Out[count - 1].Text != "include" || Out[count - 2].Text != "#") return false;
    return count == 2 || Out[count - 3].Line != Out[count - 2].Line;
  }

  std::size_t Scan_Line_Comment(std::size_t At) {
    const std::size_t end = std::min(Text.find('\n', At), Text.size());
    Emit(Token_Kind::kComment, At, end);
    return end;
  }

  std::size_t Scan_Block_Comment(std::size_t At, std::string& Error) {
    const std::size_t end = Text.find("*/", At + 2);
    if (end == std::string::npos) {
      Error = Error_At(At, "a comment that does not end");
      return At;
    }
    Emit(Token_Kind::kComment, At, end + 2);
    return end + 2;
  }

  // A preprocessing number: a digit (or a dot and a digit) and what may follow it, signs only
  // behind an exponent's letter and separators only between digits or letters.
  std::size_t Scan_Number(std::size_t At) {
    std::size_t end = At + 1;
    while (end < Text.size()) {
      const char byte = Text[end];
      const char before = Text[end - 1];
      if (Is_Name_Byte(byte) || byte == '.') {
        ++end;
      } else if ((byte == '+' || byte == '-') &&
                 (before == 'e' || before == 'E' || before == 'p' || before == 'P')) {
        ++end;
      } else if (byte == '\'' && Is_Name_Byte(Byte(end + 1))) {
        end += 2;
      } else {
        break;
      }
    }
    Emit(Token_Kind::kNumber, At, end);
    return end;
  }

  // A name, or the prefix of the literal that follows it.
  std::size_t Scan_Name(std::size_t At, std::string& Error) {
    std::size_t end = At;
    while (end < Text.size() && Is_Name_Byte(Text[end])) ++end;
    const std::string_view name(Text.data() + At, end - At);
    if (Byte(end) == '"' && Is_Raw_Prefix(name)) return Scan_Raw(At, end, Error);
    if ((Byte(end) == '"' || Byte(end) == '\'') && Is_Literal_Prefix(name)) {
      return Scan_Quoted(At, end, Error);
    }
    Emit(Token_Kind::kName, At, end);
    return end;
  }

  // A string or character literal whose prefix begins at From and whose quote is at Quote.
  std::size_t Scan_Quoted(std::size_t From, std::size_t Quote, std::string& Error) {
    const char quote = Text[Quote];
    const bool is_string = quote == '"';
    std::size_t at = Quote + 1;
    while (at < Text.size() && Text[at] != quote && Text[at] != '\n') {
      at += Text[at] == '\\' && at + 1 < Text.size() && Text[at + 1] != '\n' ? 2 : 1;
    }
    if (at >= Text.size() || Text[at] != quote) {
      Error = Error_At(From, is_string ? "a string literal that does not end on its line"
                                       : "a character literal that does not end on its line");
      return From;
    }
    if (!is_string && at == Quote + 1) {
      Error = Error_At(From, "an empty character literal");
      return From;
    }
    Emit(is_string ? Token_Kind::kString : Token_Kind::kCharacter, From, at + 1);
    return at + 1;
  }

  // R"delimiter( ... )delimiter", its prefix beginning at From and its quote at Quote.
  std::size_t Scan_Raw(std::size_t From, std::size_t Quote, std::string& Error) {
    const std::size_t open = Text.find('(', Quote + 1);
    const std::string delimiter =
        open == std::string::npos ? "" : Text.substr(Quote + 1, open - Quote - 1);
    if (open == std::string::npos || delimiter.size() > kRawDelimiterLimit ||
        delimiter.find_first_of(" ()\\\t\v\f\n\r") != std::string::npos) {
      Error = Error_At(From, "a raw string literal without a valid delimiter");
      return From;
    }
    const std::size_t end = Text.find(")" + delimiter + "\"", open + 1);
    if (end == std::string::npos) {
      Error = Error_At(From, "a raw string literal that does not end");
      return From;
    }
    const std::size_t after = end + delimiter.size() + 2;
    Emit(Token_Kind::kString, From, after);
    return after;
  }

  Joined_Lines Joined;
  const std::string& Text;
  std::vector<Token>& Out;
  std::size_t Counted = 0;
  std::size_t Line = 1;
  std::size_t Next_Splice = 0;
};

char Closer_Of(char Opener) { return Opener == '(' ? ')' : Opener == '[' ? ']' : '}'; }

std::string Byte_Name(const std::string& Text) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(Text[0]));
  return hex;
}

// A literal without what it holds: its prefix and its quotes, or the brackets of a header name.
std::string Literal_Shell(const Token& Literal) {
  const std::string& text = Literal.Text;
  if (text[0] == '<') return "<>";
  const std::size_t quote = text.find_first_of("\"'");
  return text.substr(0, quote) + text[quote] + text[quote];
}

std::string Shown(const std::vector<Token>& Code, std::size_t At) {
  if (At >= Code.size()) return "the end";
  return "line " + std::to_string(Code[At].Line) + " `" + Code[At].Text + "`";
}

}  // namespace

std::string Split_Tokens(std::string_view Source, std::vector<Token>& Tokens) {
  Tokens.clear();
  Scanner scanner(Source, Tokens);
  return scanner.Run();
}

std::string Check_Code(const std::vector<Token>& Tokens) {
  std::vector<const Token*> open;
  for (const Token& token : Tokens) {
    const std::string line = "line " + std::to_string(token.Line) + ": ";
    if (token.Kind == Token_Kind::kStray) {
      return line + "the byte " + Byte_Name(token.Text) + " outside literals and comments";
    }
    if (token.Kind != Token_Kind::kPunctuator) continue;
    const char byte = token.Text[0];
    if (byte == '(' || byte == '[' || byte == '{') {
      open.push_back(&token);
    } else if (byte == ')' || byte == ']' || byte == '}') {
      if (open.empty()) return line + "'" + token.Text + "' closes nothing";
      if (Closer_Of(open.back()->Text[0]) != byte) {
        return line + "'" + token.Text + "' closes the '" + open.back()->Text + "' of line " +
               std::to_string(open.back()->Line);
      }
      open.pop_back();
    }
  }
  if (!open.empty()) {
    return "line " + std::to_string(open.back()->Line) + ": '" + open.back()->Text +
           "' is never closed";
  }
  return "";
}

std::string Check_Generated(const std::string& Name, std::string_view Source) {
  std::vector<Token> tokens;
  std::string error = Split_Tokens(Source, tokens);
  if (error.empty()) error = Check_Code(tokens);
  return error.empty() ? "" : Name + ": " + error;
}

std::vector<Token> Code_Outside_Literals(const std::vector<Token>& Tokens) {
  std::vector<Token> code;
  for (const Token& token : Tokens) {
    if (token.Kind == Token_Kind::kComment) continue;
    code.push_back(token);
    if (token.Kind == Token_Kind::kString || token.Kind == Token_Kind::kCharacter) {
      code.back().Text = Literal_Shell(token);
    }
  }
  return code;
}

std::string First_Difference(const std::string& Name, std::string_view Source,
                             std::string_view Twin_Source) {
  std::vector<Token> tokens, twin_tokens;
  const std::string error = Split_Tokens(Source, tokens);
  const std::string twin_error = Split_Tokens(Twin_Source, twin_tokens);
  if (error != twin_error) {
    return Name + ": " + (error.empty() ? "splits" : error) + "; the twin " +
           (twin_error.empty() ? "splits" : twin_error);
  }
  const std::vector<Token> code = Code_Outside_Literals(tokens);
  const std::vector<Token> twin = Code_Outside_Literals(twin_tokens);
  std::size_t at = 0;
  while (at < code.size() && at < twin.size() && code[at].Kind == twin[at].Kind &&
         code[at].Text == twin[at].Text) {
    ++at;
  }
  if (at == code.size() && at == twin.size()) return "";
  return Name + ": " + Shown(code, at) + ", in the twin " + Shown(twin, at);
}

}  // namespace Vorn::Fuzz
