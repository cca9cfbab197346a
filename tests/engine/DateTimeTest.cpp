#include "engine/DateTime.h"

#include <gtest/gtest.h>

namespace engine {

TEST(DateTime, ReadsEveryFormThatServersAndOldSavesUse) {
    const std::pair<const char*, const char*> cases[] = {
        {"2026-12-24 08:15:00", "2026-12-24 08:15:00"},     {"2026-12-24T08:15:00", "2026-12-24 08:15:00"},
        {"2026-12-24T08:15:00.25Z", "2026-12-24 08:15:00"}, {"2026-12-24T08:15:00+02:00", "2026-12-24 06:15:00"},
        {"1/1/2027 5:00:00 PM", "2027-01-01 17:00:00"},     {"1/1/2027 12:30:00 AM", "2027-01-01 00:30:00"},
        {"01/02/2027 17:00:00", "2027-01-02 17:00:00"},     {" 2026-12-24 08:15:00\r\n", "2026-12-24 08:15:00"},
    };
    for (const auto& [text, expected] : cases) {
        const auto time = ParseDateTime(text);
        ASSERT_TRUE(time) << text;
        EXPECT_EQ(FormatDateTime(*time), expected);
    }
}

TEST(DateTime, RefusesWhatIsNoDate) {
    for (const char* text :
         {"", "Empty", "<html>", "2026-02-30 08:00:00", "2026-12-24 25:00:00", "2026-12-24 08:15:00 x",
          // Seconds that are no number at all: the date reader would round a value that it never read, which the
          // sanitizers report when that memory happens to hold no number either.
          "2026-12-24 08:15:j0", "2026-12-24T08:15:Z", "1/1/2027 5:00: PM", "2026-12-24 08:15:"})
        EXPECT_FALSE(ParseDateTime(text)) << text;
}

} // namespace engine
