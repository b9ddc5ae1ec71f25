// A text field of fixed width takes the first characters of what it is
// given and is blank to its end, whatever it held before.
#include "base/fixed_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace calcorin {
namespace {

TEST(fixed_text, takes_the_first_characters_and_pads_with_blanks) {
    struct row {
        std::string_view given;
        const char* field;  // the five columns
    };
    const row rows[] = {
        {"", "     "},
        {"A", "A    "},
        {"AB CD", "AB CD"},
        {"ABCDEF", "ABCDE"},
        {"  x  ", "  x  "},
        {std::string_view("a\0b", 3), "a\0b  "},
    };
    for (const row& r : rows) {
        // Over a field that held something else, every column is written.
        fixed_text<5> text("#####");
        text.assign(r.given);
        EXPECT_EQ(text.str(), std::string(r.field, 5)) << "given \"" << r.given << '"';
        EXPECT_EQ(text, fixed_text<5>(r.given));
    }
}

TEST(fixed_text, a_field_of_one_column_and_a_field_given_its_own_text) {
    fixed_text<1> flag("YES");
    EXPECT_EQ(flag.str(), "Y");
    flag.assign("");
    EXPECT_EQ(flag.str(), " ");

    // Given the start of what it holds, a field keeps that part.
    fixed_text<8> name("SMITH J ");
    name.assign(std::string_view(name.chars.data(), 5));
    EXPECT_EQ(name.str(), "SMITH   ");
    EXPECT_EQ(name.trimmed(), "SMITH");
    EXPECT_FALSE(name.blank());
    name.clear();
    EXPECT_TRUE(name.blank());
}

}  // namespace
}  // namespace calcorin
