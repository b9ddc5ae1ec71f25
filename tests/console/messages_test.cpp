#include "console/messages.h"

#include <gtest/gtest.h>

using namespace calcorin;

TEST(message_table, every_entry_is_65_characters) {
    for (int n = 1; n <= 344; ++n) EXPECT_EQ(message_text(n).size(), 65u) << n;
}

TEST(message_table, entries_as_written) {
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
