// What the core answers for each line of entries: the verse, or the line the
// warning box shows. The driven program's test compares the window with these,
// so its expectations come from the same build, not from the source text.
//
//   reading_answers ENTRIES ANSWERS
//
// ENTRIES holds lines of year, month, day and hour, split by tabs (a field may
// be empty); '#' starts a comment line. ANSWERS gets each line back with a
// tab and the answer after it. Both are UTF-8.

#include "Reading.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <variant>

namespace {

std::string Answer(const orvanel::TReadingAnswer& answer) {
    if (const auto* refusal = std::get_if<orvanel::TEntryRefusal>(&answer)) {
        return orvanel::RefusalText(*refusal);
    }
    return std::string(std::get<orvanel::TEntryReading>(answer).verse);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ENTRIES ANSWERS\n", argv[0]);
        return 2;
    }
    // Binary both ways: no carriage returns added on Windows.
    std::ifstream entries(argv[1], std::ios::binary);
    std::ofstream answers(argv[2], std::ios::binary);
    if (!entries || !answers) {
        std::fprintf(stderr, "%s: cannot open %s or %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    std::string line;
    int number = 0;
    while (std::getline(entries, line)) {
        ++number;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::array<std::string_view, 4> texts;
        std::string_view rest = line;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::size_t tab = rest.find('\t');
            if ((tab == std::string_view::npos) != (i == texts.size() - 1)) {
                std::fprintf(stderr, "%s:%d: not four fields split by tabs\n", argv[1], number);
                return 1;
            }
            texts[i] = rest.substr(0, tab);
            rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
        }
        answers << line << '\t' << Answer(orvanel::ReadEntries(texts)) << '\n';
    }
    return answers.good() ? 0 : 1;
}
