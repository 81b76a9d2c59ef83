// vorn-glade: turns one Glade-2 window into the source files of a Vorn module.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "driver/converter.h"
#include "driver/driver.h"

namespace {

// Console texts are ISO-8859-1 bytes whatever the locale: 0xF3 is the letter o-acute.
constexpr const char* kUsageBegin = "\nUso: ";
constexpr const char* kUsageEnd = " <nome_do_m\xF3" "dulo.glade>\n\n";
constexpr const char* kBanner = "\nCriando o M\xF3" "dulo por Wexmoor\n\n";
constexpr int kFailure = 255;

[[noreturn]] void Fail(const std::string& Error) {
  std::fputs("\nError: ", stdout);
  std::fwrite(Error.data(), 1, Error.size(), stdout);
  std::fputs("\n\n", stdout);
  std::fflush(stdout);
  std::exit(kFailure);
}

}  // namespace

int main(int argc, char** argv) {
  if (!Vorn::Prepare_Standard_Streams()) return kFailure;
  if (argc != 2) {
    std::fputs(kUsageBegin, stdout);
    std::fputs(argv[0] ? argv[0] : "", stdout);
    std::fputs(kUsageEnd, stdout);
    return kFailure;
  }
  std::string source = argv[1];
  std::unique_ptr<char[]> rules;
  unsigned rules_length = 0;
  std::string unpack_error = Vorn::Unpack_Rules(Comprimido, Comprimido_Length, rules, rules_length);
  std::fputs(kBanner, stdout);
  if (!unpack_error.empty()) Fail(unpack_error);

  Vorn::Converter converter(source, rules.get(), static_cast<int>(rules_length));
  std::string error = converter.Save_Convertion(Vorn::Module_Name(source));
  if (!error.empty()) Fail(error);
  if (converter.Output_Failed()) {
    std::fflush(stdout);
    return kFailure;
  }
  return 0;
}
