/*
 * Checks the message table for its fixed width, for sample texts, for blanks outside its range and
 * for agreement with the named message numbers. The last check reads the header as text, because
 * the comments holding the expected wording do not exist at run time, so it needs the source tree
 * beside the tests.
 */
#include "console/messages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "base/message_numbers.h"

using namespace calcorin;

TEST(message_table, every_entry_is_65_characters) {
    for (int n = 1; n <= 344; ++n) EXPECT_EQ(message_text(n).size(), 65u) << n;
}

TEST(message_table, entries_as_written) {
    // The text must not exceed 65 characters, or the unsigned subtraction would wrap to a huge
    // length.
    auto padded = [](std::string text) { return text + std::string(65 - text.size(), ' '); };
    EXPECT_EQ(message_text(1), padded("Sex indicator is not 1 or 2"));
    EXPECT_EQ(message_text(3), padded("Year of entitlement is too early"));
    EXPECT_EQ(message_text(124), std::string(65, ' '));
    EXPECT_EQ(message_text(290), padded("Reading case from disk"));
    EXPECT_EQ(message_text(292), padded("Writing case to disk"));
    EXPECT_EQ(message_text(344), padded("  Years of coverage: %1"));
}

TEST(message_table, numbers_outside_the_table_show_blanks) {
    for (int n : {0, -1, 345, 100000}) EXPECT_EQ(message_text(n), std::string(65, ' ')) << n;
}

// The names of the message numbers (base/message_numbers.h) each say, in
// their comment, the text of the table: a name never stands for another
// message, and each number has one name.
namespace calcorin {
namespace {

TEST(message_names, each_name_stands_for_its_text) {
    std::ifstream header(std::string(CALCORIN_TESTS_DIR) + "/../src/base/message_numbers.h");
    ASSERT_TRUE(header.good());
    // A name is checked only if it is indented and has its number, comma and comment on one line;
    // other lines are passed over.
    const std::regex entry(R"(^\s+(msg_\w+) = (\d+),\s+// (.*)$)");
    std::set<int> numbers;
    std::set<std::string> names;
    int count = 0;
    for (std::string line; std::getline(header, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, entry)) continue;
        ++count;
        const int number = std::stoi(m[2]);
        EXPECT_TRUE(numbers.insert(number).second) << "number " << number << " named twice";
        EXPECT_TRUE(names.insert(m[1]).second) << m[1] << " defined twice";
        std::string text = message_text(number);
        // For an all-blank message the search finds nothing, and npos + 1 wraps to 0, so the whole
        // text is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        EXPECT_EQ(m[3].str(), text) << m[1];
    }
    // Guards against a pattern that no longer matches the header, which would otherwise pass with
    // nothing compared.
    EXPECT_GT(count, 90);
    EXPECT_EQ(message_text(msg_benefit_year_too_late).substr(0, 27), "Year of benefit is too late");
}

}  // namespace
}  // namespace calcorin
