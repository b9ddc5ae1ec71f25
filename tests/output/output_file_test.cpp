// Output files: carriage control as stored, the two sequences of file names,
// the page header, and the print command with its failures.
#include "output/output_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/fixed_format.h"
#include "reference/scratch_folder.h"
#include "support/transcript.h"

using namespace calcorin;
namespace fs = std::filesystem;

namespace {

// The streams must be declared before con: members are built in order of declaration, and con is
// made from both.
struct screen {
    std::istringstream in;
    std::ostringstream out;
    console con{in, out};
};

// A folder of its own for one test, the current directory while it runs
// (output files are made under the never-filled prefix ref_dir).
class in_scratch_folder : public calcorin::testing::in_own_scratch_folder {
protected:
    // The process number keeps two builds running the suite at once out of
    // each other's folders.
    in_scratch_folder() : in_own_scratch_folder("output_" + std::to_string(::getpid())) {}
};

// The first character of each line is taken as its control: "1" becomes a form feed, a blank is
// dropped, and the rest is stored as it stands, trailing blanks included.
TEST(output_file, control_character_is_not_stored_and_new_page_is_a_form_feed) {
    output_file out;
    out.line("1");
    out.line(" text in column 2");
    out.line("1TITLE");
    // A line without even a control character is accepted and stored as an empty line.
    out.line("");
    out.line(" trailing blanks kept   ");
    out.empty_lines(2);
    EXPECT_EQ(out.contents(), "\f\ntext in column 2\n\fTITLE\n\ntrailing blanks kept   \n\n\n");
}

// The number passed in is the last one used, so a fresh count of 0 leads to 01. After 99 comes 0,
// shown as 00, and from there 01 again, which makes a cycle of 100 names.
TEST(output_file, sequence_runs_from_01_to_99_then_00) {
    EXPECT_EQ(output_file_name(next_sequence_number(0)), "outfile.01");
    EXPECT_EQ(output_file_name(next_sequence_number(9)), "outfile.10");
    EXPECT_EQ(output_file_name(next_sequence_number(98)), "outfile.99");
    EXPECT_EQ(next_sequence_number(99), 0);
    EXPECT_EQ(output_file_name(next_sequence_number(99)), "outfile.00");
    EXPECT_EQ(next_sequence_number(0), 1);
}

TEST(output_file, page_header_numbers_pages_and_places_its_fields) {
    output_file out;
    // Carries the page number from one header to the next; both calls share it, which is why the
    // second page is 2.
    print_state state;
    // The text has 17 characters in a field of 28, so the 11 blanks that fill it are part of the
    // expected heading.
    const fixed_text<28> stamp("Mar 14  9: 5 1997");
    page_header(out, state, stamp);
    page_header(out, state, stamp);
    // Stamp in columns 7-34 (printed 6-33), ten blanks, "PIA Calculation"
    // in 45-59, blanks to "Page" in 70-73, the number in 74-76.
    const std::string heading = std::string(5, ' ') + "Mar 14  9: 5 1997" + std::string(11, ' ') +
                                std::string(10, ' ') + "PIA Calculation" + std::string(10, ' ') + "Page";
    // Each header is a form feed on a line of its own, the heading with its number in three
    // positions, and two empty lines.
    EXPECT_EQ(out.contents(), "\f\n" + heading + "  1\n\n\n\f\n" + heading + "  2\n\n\n");
    EXPECT_EQ(state.page_number, 2);
}

TEST(output_file, print_command_quotes_the_path_between_the_full_settings) {
    piaparms parms;
    parms.print_cmd = "lpr -P office";
    parms.print_tail = "> /dev/null";
    // Both settings enter the command at their full 40 positions, trailing blanks included; the
    // shell ignores these outside quotes.
    const std::string cmd = fmt_text("lpr -P office", 40);
    const std::string tail = fmt_text("> /dev/null", 40);
    EXPECT_EQ(print_command_line(parms, "outfile.01"), cmd + " 'outfile.01' " + tail);
    // An apostrophe would end the quoted path, so it is written as '\'' : close, escaped
    // apostrophe, open again. The semicolon thus stays part of the name instead of starting a
    // second command.
    EXPECT_EQ(print_command_line(parms, "it's; rm x"), cmd + " 'it'\\''s; rm x' " + tail);
    // Without a command the result is empty even though the tail is still set.
    parms.print_cmd = "";
    EXPECT_EQ(print_command_line(parms, "outfile.01"), "");
}

TEST_F(in_scratch_folder, two_sequences_each_start_at_outfile_01) {
    print_state state;
    output_file out;
    // Left blank, so the path is the bare file name and the file lands in the test's own folder.
    const fixed_text<80> ref_dir;
    ASSERT_EQ(open_output_file(state, output_sequence::report, ref_dir, out), 0);
    EXPECT_EQ(out.path(), "outfile.01");
    ASSERT_EQ(open_output_file(state, output_sequence::report, ref_dir, out), 0);
    EXPECT_EQ(out.path(), "outfile.02");
    ASSERT_EQ(open_output_file(state, output_sequence::statement, ref_dir, out), 0);
    EXPECT_EQ(out.path(), "outfile.01");
    // Moves the count to its end without opening 97 more files; the next name is outfile.00.
    state.report_sequence = 99;
    ASSERT_EQ(open_output_file(state, output_sequence::report, ref_dir, out), 0);
    EXPECT_EQ(out.path(), "outfile.00");
}

TEST_F(in_scratch_folder, file_is_written_and_printed_by_the_command) {
    screen s;
    piaparms parms;
    // With cp the command line becomes a copy of outfile.01 to printed.txt. The copy can only be
    // whole if all lines were on disk before the command started.
    parms.print_cmd = "cp";
    parms.print_tail = "printed.txt";
    print_state state;
    output_file out;
    ASSERT_EQ(open_output_file(state, output_sequence::report, fixed_text<80>(), out), 0);
    out.line("1PAGE");
    out.line(" line");
    EXPECT_EQ(print_output_file(s.con, parms, out), 0);
    EXPECT_EQ(calcorin::testing::read_file("outfile.01"), "\fPAGE\nline\n");
    EXPECT_EQ(calcorin::testing::read_file("printed.txt"), "\fPAGE\nline\n");
    EXPECT_EQ(s.out.str(), "");
}

TEST_F(in_scratch_folder, blank_command_runs_nothing_and_failing_command_is_message_79) {
    screen s;
    piaparms parms;
    // The same state serves both parts of the test, so the second file is outfile.02 and the first
    // one stays to be read.
    print_state state;
    output_file out;
    ASSERT_EQ(open_output_file(state, output_sequence::report, fixed_text<80>(), out), 0);
    out.line(" kept");
    EXPECT_EQ(print_output_file(s.con, parms, out), 0);
    EXPECT_EQ(calcorin::testing::read_file("outfile.01"), "kept\n");

    // A command that does nothing but end with a failure status. The output file must be kept even
    // so.
    parms.print_cmd = "false";
    ASSERT_EQ(open_output_file(state, output_sequence::report, fixed_text<80>(), out), 0);
    out.line(" kept too");
    EXPECT_EQ(print_output_file(s.con, parms, out), 79);
    EXPECT_EQ(calcorin::testing::read_file("outfile.02"), "kept too\n");
}

TEST_F(in_scratch_folder, file_that_cannot_be_made_is_message_78_and_the_next_name_is_tried_next) {
    // A folder holding the wanted name keeps a file of that name from being made.
    fs::create_directory("outfile.01");
    print_state state;
    output_file out;
    EXPECT_EQ(open_output_file(state, output_sequence::report, fixed_text<80>(), out), 78);
    EXPECT_FALSE(out.is_open());
    EXPECT_TRUE(fs::is_directory("outfile.01"));
    // The failed attempt has used up number 01, so a name that cannot be had does not block the
    // sequence.
    ASSERT_EQ(open_output_file(state, output_sequence::report, fixed_text<80>(), out), 0);
    EXPECT_EQ(out.path(), "outfile.02");
    // A folder that will not take the file at all.
    const fixed_text<80> missing("no/such/folder/");
    EXPECT_EQ(open_output_file(state, output_sequence::statement, missing, out), 78);
}

}  // namespace
