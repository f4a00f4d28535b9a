/*
 * Compares the tables built into ConstUnits.h with a second copy held as tab-separated text, so
 * that an edit to one side alone is caught. CopyRows picks one table's rows out of the text and
 * Built turns a table of any size into plain rows of views; the test then goes through both
 * directions, from built rows to the copy and back. A deliberate change to a table therefore has
 * to be made in both places.
 */
#include "ConstUnits.h"
#include "TablesCopy.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace orvanel {
namespace {

// The copy's rows of each table: index to cells, in column order.
using TCopyRows = std::map<std::size_t, std::vector<std::string_view>>;

// Splits at each tab and keeps empty fields, so cells never shift to another column. A line
// without a tab gives one field, the line itself.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t')) {
        fields.push_back(line.substr(0, tab));
        line.remove_prefix(tab + 1);
    }
    fields.push_back(line);
    return fields;
}

// Every row of `table` in the copy; a line the copy cannot mean fails here,
// by its line number.
TCopyRows CopyRows(std::string_view table) {
    TCopyRows rows;
    std::string_view rest = kTablesCopy;
    for (int number = 1; !rest.empty(); ++number) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        // The last line may lack a newline. end is then npos, and end + 1 would wrap to 0 and
        // leave rest as it is, so the loop would not finish.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        // Blank lines and comments are skipped but still counted, which keeps the reported number
        // equal to the line's place in the text.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::vector<std::string_view> fields = Fields(line);
        // A row needs the table's name, a numeric index and at least one cell. This comes before
        // the filter by table, so a malformed line fails in the test of every table.
        if (fields.size() < 3 || !IsNumberText(fields[1])) {
            ADD_FAILURE() << "tables.tsv line " << number << " is no table row: " << line;
            continue;
        }
        if (fields[0] != table) {
            continue;
        }
        const auto index = static_cast<std::size_t>(NumberValue(fields[1]));
        // Drops the table's name and the index, so that position 0 is the first column, as in the
        // built rows.
        fields.erase(fields.begin(), fields.begin() + 2);
        // emplace keeps the first row given for an index and reports a second one through its
        // flag.
        EXPECT_TRUE(rows.emplace(index, std::move(fields)).second)
            << "tables.tsv line " << number << " gives " << table << " row " << index << " again";
    }
    return rows;
}

struct TTableCase {
    const char* name;
    // The built table's rows as views, whatever its column count.
    std::vector<std::vector<std::string_view>> rows;
    // Column headings for failure messages, in the order of the cells; the test asserts that there
    // is one for each cell.
    std::vector<const char*> columns;
};

void PrintTo(const TTableCase& c, std::ostream* out) { *out << c.name; }

template <std::size_t Rows, std::size_t Columns>
TTableCase Built(const char* name, const TTextTable<Rows, Columns>& table,
                 std::vector<const char*> columns) {
    TTableCase result{name, {}, std::move(columns)};
    for (const auto& row : table) {
        result.rows.emplace_back(row.begin(), row.end());
    }
    return result;
}

class TablesCopyTest : public testing::TestWithParam<TTableCase> {};

// Each row of the built table, cell by cell, against the copy; a failure
// names the table, the row and the column.
TEST_P(TablesCopyTest, EveryRowAsTheCopyHasIt) {
    const TTableCase& built = GetParam();
    const TCopyRows copy = CopyRows(built.name);
    EXPECT_EQ(copy.size(), built.rows.size()) << built.name << ": rows in tables.tsv";
    for (std::size_t index = 0; index < built.rows.size(); ++index) {
        const std::vector<std::string_view>& cells = built.rows[index];
        const std::string row = std::string(built.name) + " row " + std::to_string(index) + " (" +
                                std::string(cells.front()) + ")";
        const auto found = copy.find(index);
        if (found == copy.end()) {
            ADD_FAILURE() << row << " is not in tables.tsv";
            continue;
        }
        // Stops here on a mismatch, because the loop below indexes columns by cell.
        ASSERT_EQ(built.columns.size(), cells.size()) << row;
        EXPECT_EQ(found->second.size(), cells.size()) << row << ": cells in tables.tsv";
        // Bounded by the shorter of the two rows; a difference in length has already been reported
        // above.
        for (std::size_t col = 0; col < cells.size() && col < found->second.size(); ++col) {
            // The texts themselves, not GoogleTest's escapes of their bytes.
            EXPECT_TRUE(cells[col] == found->second[col])
                << row << ", column " << built.columns[col] << ": ConstUnits.h has \"" << cells[col]
                << "\", tables.tsv has \"" << found->second[col] << '"';
        }
    }
    // Finds rows that the copy has in excess. Equal sizes would not show it: with row 3 missing
    // and row 99 added the counts agree, and the loop above names 3 while this one names 99.
    for (const auto& [index, cells] : copy) {
        EXPECT_LT(index, built.rows.size()) << "tables.tsv has " << built.name << " row " << index
                                            << ", which the built table has not";
    }
}

// A further table needs its own line here, with its headings in column order.
INSTANTIATE_TEST_SUITE_P(
    Tables, TablesCopyTest,
    testing::Values(Built("YearTable", YearTable, {"Name", "Weight"}),
                    Built("MonthTable", MonthTable, {"Name", "Weight"}),
                    Built("DayTable", DayTable, {"Name", "Weight"}),
                    Built("HourTable", HourTable, {"Name", "Span", "Weight"}),
                    Built("VerseTable", VerseTable, {"Score", "Verse"}),
                    Built("ExplanationTable", ExplanationTable, {"Score", "Explanation"})),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvanel
