/*
 * Holds the account's materials as plain counts that start at 0, and lists them for storage.
 * Nothing here keeps a count from going below 0, so code that spends must compare first.
 */
#pragma once

namespace ombrekin {

/// The account's materials.
struct Currency {
    int Gold = 0;
    int Iron = 0;
    int Wood = 0;
    int Stone = 0;
    int GemDust = 0;
    int Sand = 0;
    /// Barber tokens.
    int Barber = 0;

    static constexpr const char* ClassName = "Currency";
    static void ListFields(auto& fields) {
        fields.Add("Gold", &Currency::Gold);
        fields.Add("Iron", &Currency::Iron);
        fields.Add("Wood", &Currency::Wood);
        fields.Add("Stone", &Currency::Stone);
        fields.Add("GemDust", &Currency::GemDust);
        fields.Add("Sand", &Currency::Sand);
        fields.Add("Barber", &Currency::Barber);
    }
};

} // namespace ombrekin
