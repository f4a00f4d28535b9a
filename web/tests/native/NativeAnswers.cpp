// The module's functions built natively, with the compiler and library of
// the desktop, answering the same questions: one request a line on standard
// input, one JSON answer a line on standard output. A request is its kind
// and its arguments separated by tabs; texts are hex-encoded UTF-8, so any
// byte can be asked about.

#include "Exports.h"

#include <cstdint>
#include <cstring>
#include <array>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    while (true) {
        const auto tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(tab + 1);
    }
}

int Nibble(char c) {
    return c <= '9' ? c - '0' : c - 'a' + 10;
}

std::string Unhex(std::string_view hex) {
    std::string text;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        text += static_cast<char>(Nibble(hex[i]) * 16 + Nibble(hex[i + 1]));
    }
    return text;
}

// Lays the texts in the input buffer; gives their lengths.
std::vector<std::uint32_t> Put(const std::vector<std::string>& texts) {
    std::size_t total = 0;
    for (const auto& text : texts) {
        total += text.size();
    }
    char* at = orvanel_input(static_cast<std::uint32_t>(total));
    std::vector<std::uint32_t> lengths;
    for (const auto& text : texts) {
        std::memcpy(at, text.data(), text.size());
        at += text.size();
        lengths.push_back(static_cast<std::uint32_t>(text.size()));
    }
    return lengths;
}

// The six choices from `from` on, each a small number written in digits.
std::array<std::int32_t, 6> Numbers(const std::vector<std::string>& texts, std::size_t from) {
    std::array<std::int32_t, 6> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        numbers[i] = static_cast<std::int32_t>(std::stoi(texts[from + i]));
    }
    return numbers;
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        const auto fields = Fields(line);
        std::vector<std::string> texts;
        for (std::size_t i = 1; i < fields.size(); ++i) {
            texts.push_back(Unhex(fields[i]));
        }
        std::uint32_t length = 0;
        if (fields[0] == "lists") {
            length = orvanel_lists();
        } else if (fields[0] == "hint" && texts.size() == 1) {
            length = orvanel_hour_hint(Put(texts)[0]);
        } else if (fields[0] == "reader" && texts.size() == 1) {
            length = orvanel_reader(Put(texts)[0]);
        } else if (fields[0] == "traditional" && texts.size() == 1) {
            length = orvanel_traditional(Put(texts)[0]);
        } else if (fields[0] == "read" && texts.size() == 4) {
            const auto l = Put({texts[0], texts[1], texts[2], texts[3], "", ""});
            length = orvanel_read(l[0], l[1], l[2], l[3], 0, l[4], l[5], 0, 0, 0, 0, 0, 0);
        } else if (fields[0] == "card" && texts.size() == 12) {
            // Four entries, then the birth's date, time and its six choices.
            const auto l = Put({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]});
            const auto c = Numbers(texts, 6);
            length = orvanel_read(l[0], l[1], l[2], l[3], 1, l[4], l[5], c[0], c[1], c[2], c[3], c[4], c[5]);
        } else if (fields[0] == "birth" && texts.size() == 8) {
            const auto l = Put({texts[0], texts[1]});
            const auto c = Numbers(texts, 2);
            length = orvanel_birth(l[0], l[1], c[0], c[1], c[2], c[3], c[4], c[5]);
        } else {
            std::cerr << "unknown request: " << line << '\n';
            return 2;
        }
        std::cout.write(orvanel_output(), length) << '\n';
    }
    return 0;
}
