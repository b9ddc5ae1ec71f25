#pragma once
// The texts of the case record's codes, as the entry forms offer them and
// the review screens show them. Element i is the text of code i (the
// benefit types and survivor types start at code 1: element 0 is empty).
#include <array>
#include <cstddef>
#include <string_view>

namespace calcorin {

inline constexpr std::array<std::string_view, 5> benefit_type_texts = {
    "", "old-age", "survivor", "disability", "NOVIS"};
inline constexpr std::array<std::string_view, 2> recalc_texts = {
    "Initial benefit", "Benefit after initial entitlement"};
inline constexpr std::array<std::string_view, 3> back_proj_texts = {
    "No backward earnings projection", "In line with average wage changes",
    "By specified percentage change"};
inline constexpr std::array<std::string_view, 3> fwd_proj_texts = {
    "No forward earnings projection", "In line with average wage changes",
    "By specified percentage change"};
inline constexpr std::array<std::string_view, 2> totalization_texts = {
    "Not totalization benefit", "Totalization benefit"};
inline constexpr std::array<std::string_view, 2> medicare_texts = {
    "No Medicare earnings", "Medicare earnings"};
inline constexpr std::array<std::string_view, 2> disab_code_texts = {
    "No prior disability", "Disability immediately prior to entitlement"};
inline constexpr std::array<std::string_view, 4> survivor_type_texts = {
    "", "Young survivor (child or parent of child)", "Disabled widow (aged 50-59)",
    "Aged widow (aged 60 or over)"};
inline constexpr std::array<std::string_view, 5> earn_type_texts = {
    "year-by-year earnings entered from keyboard", "maximum earnings",
    "high earnings (160 percent of avg earnings)", "average earnings",
    "low earnings (45 percent of avg earnings)"};
inline constexpr std::array<std::string_view, 3> wage_base_code_texts = {
    "", "automatic provisions followed", "ad hoc wage bases (entered by user)"};
inline constexpr std::array<std::string_view, 2> tax_type_texts = {"Employee", "Self-emp"};

// Widths at which the case record holds the texts of these codes; they are
// shown blank-padded to them.
inline constexpr std::size_t disab_code_text_width = 43;
inline constexpr std::size_t survivor_type_text_width = 41;
inline constexpr std::size_t earn_type_text_width = 43;
inline constexpr std::size_t wage_base_code_text_width = 35;

}  // namespace calcorin
