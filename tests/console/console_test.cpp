// The console primitives seen through string streams.
#include "console/console.h"

#include <gtest/gtest.h>

#include <sstream>

#include "console/messages.h"

using namespace calcorin;

namespace {

const std::string separator = "   " + std::string(75, '-') + "\n";
// The bell takes a line of its own, which is why it can be joined to the expected output as a
// whole line.
const std::string bell = " \a\n";

// The streams are declared before the console because members are initialised in declaration order
// and con is built on both of them.
struct screen {
    std::istringstream in;
    std::ostringstream out;
    console con{in, out};
    explicit screen(const std::string& keys) : in(keys) {}
};

TEST(free_form_reader, reads_numbers_over_lines_with_commas_and_blanks) {
    screen s("1, 2\n\n  3 4,5 6\n7\n");
    auto v = s.con.read_integers(5);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(*v, (std::vector<long>{1, 2, 3, 4, 5}));
    // The value past the five wanted on the third line is dropped with it.
    auto next = s.con.read_integer();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(*next, 7);
}

TEST(free_form_reader, reals_with_or_without_point) {
    screen s("12, 3.5 -0.25 .5 1e3\n");
    auto v = s.con.read_reals(5);
    ASSERT_TRUE(v.has_value());
    // Exact comparison works because each of these values has an exact binary form.
    EXPECT_EQ(*v, (std::vector<double>{12.0, 3.5, -0.25, 0.5, 1000.0}));
}

TEST(free_form_reader, a_value_that_is_not_a_number_fails_the_read) {
    struct row {
        const char* typed;
        bool integer;
    };
    // The integer rows include one past the 32-bit maximum. The words nan and inf and the
    // hexadecimal 0x10 are forms that the C library's strtod accepts, so the reader has to be
    // stricter than that conversion.
    for (const row& r : {row{"abc\n", true}, row{"3.5\n", true}, row{"2147483648\n", true}, row{"1,x\n", true},
                         row{"+-3\n", true}, row{"nan\n", false}, row{"inf\n", false}, row{"1.2.3\n", false},
                         row{"0x10\n", false}, row{"-\n", false}}) {
        screen s(r.typed);
        // Only "1,x" has a comma in second place. It asks for two numbers so that the x is
        // reached; with one wanted, the x would be dropped as surplus.
        if (r.integer)
            EXPECT_FALSE(s.con.read_integers(r.typed[1] == ',' ? 2 : 1).has_value()) << r.typed;
        else
            EXPECT_FALSE(s.con.read_real().has_value()) << r.typed;
    }
    screen big("2147483647 -2147483648\n");
    auto v = big.con.read_integers(2);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ((*v)[0], 2147483647L);
    EXPECT_EQ((*v)[1], -2147483648L);
}

TEST(free_form_reader, a_non_number_fails_on_its_own_line_without_waiting_for_more) {
    // Three numbers asked for, "6 x" typed: the request fails there, and the
    // next line is left for the form's next attempt.
    screen s("6 x\n6 15 1950\n");
    EXPECT_FALSE(s.con.read_integers(3).has_value());
    // All three numbers come from the second line: the 6 read before the failure is not carried
    // over.
    auto again = s.con.read_integers(3);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, (std::vector<long>{6, 15, 1950}));
    // A non-number past the values wanted on the last line is ignored with it.
    screen extra("2.5 abc\n");
    auto real = extra.con.read_real();
    ASSERT_TRUE(real.has_value());
    EXPECT_EQ(*real, 2.5);
}

TEST(ask_choice, takes_the_first_value_and_waits_over_empty_lines) {
    screen s("\n3,7\n");
    EXPECT_EQ(s.con.ask_choice(0, 5), 3);
    // An empty line is no wrong answer here: it brings neither bell nor message.
    EXPECT_EQ(s.out.str(), "");
}

TEST(ask_choice, re_asks_after_out_of_range_and_non_numbers) {
    screen s("6\nx\n-1\n5\n");
    EXPECT_EQ(s.con.ask_choice(0, 5), 5);
    // Each bound is right-aligned in three columns. The line follows the bell once for each of the
    // three refused answers, and 5 is then taken because the bounds are inclusive.
    const std::string must = "   Must be   0 to   5\n";
    EXPECT_EQ(s.out.str(), bell + must + bell + must + bell + must);
}

TEST(ask_choice, bounds_in_three_columns) {
    screen s("1000\n999\n");
    EXPECT_EQ(s.con.ask_choice(0, 999), 999);
    EXPECT_EQ(s.out.str(), bell + "   Must be   0 to 999\n");
}

TEST(upper_first, lowers_codes_above_96_by_32) {
    struct row {
        char typed, expected;
    };
    // The shift goes by code alone and not by letter: '{' is 123 and becomes 91, '[', while '`' is
    // 96 and stays.
    for (const row& r : {row{'y', 'Y'}, row{'n', 'N'}, row{'{', '['}, row{'Y', 'Y'}, row{'7', '7'}, row{' ', ' '},
                         row{'`', '`'}, row{'a', 'A'}}) {
        char c = r.typed;
        upper_first(c);
        EXPECT_EQ(c, r.expected) << r.typed;
    }
}

TEST(ask_yes_no, first_character_counts_and_others_repeat_the_prompt) {
    // Unlike ask_choice, an empty line counts as a wrong answer here, so it and "maybe" each ring
    // the bell and repeat the prompt. The last line is left for is_this_correct.
    screen s("\nmaybe\nyes\nno\n");
    const std::string prompt = "   Do you want to save this case to disk? (y or n)\n";
    EXPECT_EQ(s.con.ask_yes_no("   Do you want to save this case to disk? (y or n)"), 'Y');
    EXPECT_EQ(s.out.str(), prompt + bell + prompt + bell + prompt);
    EXPECT_EQ(s.con.is_this_correct(), 'N');
    EXPECT_EQ(s.out.str(), prompt + bell + prompt + bell + prompt + "   Is this correct? (y or n)\n");
}

TEST(messages, shown_with_three_blanks_and_the_bell_for_errors) {
    screen s("");
    s.con.show_error(3);
    s.con.show_note(124);
    // The text of message 3 has 32 characters and is padded to 65 after the three leading blanks.
    // Message 124 is all blanks and, being a note, rings no bell.
    EXPECT_EQ(s.out.str(), "   Year of entitlement is too early" + std::string(65 - 32, ' ') + "\n" + bell +
                               std::string(3 + 65, ' ') + "\n");
}

TEST(separators_and_returns, lines_as_the_screens_need_them) {
    // Each of the two waits uses up one line, whatever is typed on it.
    screen s("anything\n\n");
    s.con.separator_top();
    s.con.separator_bottom();
    s.con.ring_bell();
    s.con.press_return();
    s.con.press_return_printer();
    EXPECT_EQ(s.out.str(), separator + separator + "\n\n" + bell + "\n   Press RETURN to continue\n" +
                               "    Press RETURN when printer is ready\n");
}

TEST(exit_and_end_of_input, end_the_run_with_their_status) {
    screen done("\n");
    // exit_program leaves by throwing program_end once a line is read, so the status travels in
    // the exception and the statement after the call must not be reached.
    try {
        done.con.exit_program();
        FAIL() << "exit_program returned";
    } catch (const program_end& end) {
        EXPECT_EQ(end.status, 0);
    }
    EXPECT_EQ(done.out.str(), " Press Return to exit program\n");

    // The 7 is out of range, so the question is asked again and meets the end of the input. That
    // ends the run with a nonzero status instead of asking forever.
    screen ended("7\n");
    try {
        ended.con.ask_choice(0, 5);
        FAIL() << "ask_choice returned";
    } catch (const program_end& end) {
        EXPECT_NE(end.status, 0);
    }
    screen ended_yes_no("x\n");
    EXPECT_THROW(ended_yes_no.con.ask_yes_no("   Is this correct? (y or n)"), program_end);
}

TEST(fixed_width_text, first_characters_of_the_line_padded) {
    screen s("Jones\nA much longer line than the field\n\n");
    EXPECT_EQ(s.con.read_text(8), "Jones   ");
    EXPECT_EQ(s.con.read_text(8), "A much l");
    // An empty line gives a blank, the same padding read_text uses. The tail of the long line is
    // already gone, as each read takes a whole line.
    EXPECT_EQ(s.con.read_char(), ' ');
}

}  // namespace
