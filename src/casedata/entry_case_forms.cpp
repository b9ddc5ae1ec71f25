// Forms of the wage-earner information: sex, benefit type and the case codes.
#include <string>
#include <vector>

#include "casedata/entry_form_helper.h"
#include "casedata/entry_forms.h"
#include "casedata/entry_texts.h"
#include "base/fixed_format.h"

namespace calcorin {

namespace {

// The option texts of codes from..to of a text table.
template <std::size_t N>
std::vector<std::string_view> texts_of(const std::array<std::string_view, N>& table, std::size_t from = 0) {
    // These views point straight at the table's own texts, so no store is needed. Starting at 1
    // drops the entry for code 0 where a form offers codes from 1.
    return {table.begin() + static_cast<std::ptrdiff_t>(from), table.end()};
}

// The same for a table whose texts are held at a fixed width: each option
// shows its text blank-padded to that width.
template <std::size_t N>
std::vector<std::string_view> texts_of_width(const std::array<std::string_view, N>& table, std::size_t width,
                                             std::vector<std::string>& store, std::size_t from = 0) {
    store.clear();
    // The padded texts are new strings, so they need a store. All are pushed before any view is
    // taken: growth of the vector can move short strings and leave earlier views dangling.
    for (std::size_t i = from; i < N; ++i) store.push_back(fmt_text(table[i], static_cast<int>(width)));
    return {store.begin(), store.end()};
}

}  // namespace

void form_sex(console& con, workerdata& worker) {
    con.line("   Enter sex-of-worker code (1=male, 2=female)");
    worker.sex = con.ask_choice(1, 2);
}

void form_benefit_type(console& con, workerdata& worker) {
    worker.benefit_type = ask_option(con, "   Enter type of benefit:", 7, 1, texts_of(benefit_type_texts, 1));
    // This is a notice to the user and changes nothing in the case. The caller derives the benefit
    // kind from the type right after this form, and later forms branch on that kind.
    if (worker.benefit_type == 3) con.line("   The worker is assumed to be disability-insured.");
}

void form_recalc(console& con, workerdata& worker) {
    // The answer 0 or 1 becomes a flag: true makes entry ask for a separate benefit date, false
    // copies the entitlement date into it.
    worker.recalc = ask_option(con, "   Enter recalculation code:", 7, 0, texts_of(recalc_texts)) == 1;
}

void form_back_proj_code(console& con, workerdata& worker) {
    // The number itself is kept, not a flag. Anything above 0 makes the dates group ask for two
    // first years and a percentage; 0 asks for one year and sets the percentage to zero.
    worker.back_proj_code =
        ask_option(con, "   Enter backward earnings projection code:", 7, 0, texts_of(back_proj_texts));
}

void form_fwd_proj_code(console& con, workerdata& worker) {
    worker.fwd_proj_code =
        ask_option(con, "   Enter forward earnings projection code:", 7, 0, texts_of(fwd_proj_texts));
}

void form_totalization(console& con, workerdata& worker) {
    worker.totalization =
        ask_option(con, "   Enter totalization code:", 7, 0, texts_of(totalization_texts)) == 1;
}

void form_medicare(console& con, workerdata& worker) {
    // When true, HI earnings are asked for each year of the span; when false they are filled with
    // zero.
    worker.medicare = ask_option(con, "   Enter Medicare earnings code:", 7, 0, texts_of(medicare_texts)) == 1;
}

void form_disab_code(console& con, workerdata& worker) {
    std::vector<std::string> store;
    worker.disab_code = ask_option(con, "   Enter disability code:", 7, 0,
                                   texts_of_width(disab_code_texts, disab_code_text_width, store));
    // Without a disability there is no onset, and one left by an earlier case must not stay.
    // Disability benefits skip this form, since their code is set to 1 directly.
    if (worker.disab_code == 0) worker.onset_date = {};
}

void form_survivor_type(console& con, workerdata& worker) {
    std::vector<std::string> store;
    worker.survivor_type = ask_option(con, "   Enter type of survivor claim > ", 4, 1,
                                      texts_of_width(survivor_type_texts, survivor_type_text_width, store, 1));
}

void form_earn_type(console& con, workerdata& worker, int year) {
    std::vector<std::string> store;
    // Type 0 marks a year whose OASDI amount is typed later. Other types get no such question, as
    // their earnings are worked out from the type.
    worker.earn_type[year] = ask_option(con, prompt_with_year("   Enter type of earnings for ", year) + ":", 7, 0,
                                        texts_of_width(earn_type_texts, earn_type_text_width, store));
}

void form_wage_base_code(console& con, workerdata& worker) {
    std::vector<std::string> store;
    // The table is offered from code 1. Code 2 leads form_wage_bases to ask for each year's
    // amounts.
    worker.wage_base_code = ask_option(con, "   Enter wage base change indicator:", 4, 1,
                                       texts_of_width(wage_base_code_texts, wage_base_code_text_width, store, 1));
}

}  // namespace calcorin
