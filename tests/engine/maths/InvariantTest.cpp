/*
 * Checks that numbers and dates turn into text, and back again, in one fixed form whatever locale
 * the process runs under. Tables of cases pin rounding, strict parsing and the date layout, while
 * the last two tests switch the process-wide C++ or C locale and run one shared set of
 * expectations. Those locales are global state, so a guard object has to be built before the
 * switch; its destructor puts both back, even when a test is skipped or stops at a failed
 * assertion.
 */
#include "engine/core/Invariant.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale>
#include <string>

using engine::Invariant;
using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

struct FormatCase {
  double v;
  int decimals;
  const char* expected;
};

TEST(Invariant, FormatRoundsTheDecimalFormHalfAwayFromZero) {
  // The digits come from the short decimal form, not from the exact binary value: 0.1 with 20
  // decimals ends in zeros, where the binary expansion would show ...0555. A negative count acts
  // as 0, and 1e21 needs more digits than a 64-bit integer can hold.
  const FormatCase cases[] = {
      {3.14159, 2, "3.14"},
      {2.675, 2, "2.68"},   // binary value is just below; the reader's value is not
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {0.5, 0, "1"},
      {1.25, 1, "1.3"},
      {9.999, 2, "10.00"},
      {99.95, 1, "100.0"},
      {-0.001, 2, "0.00"},  // no "-0.00"
      {-0.0, 1, "0.0"},
      {0.0, 3, "0.000"},
      {0.0005, 3, "0.001"},
      {1e-7, 3, "0.000"},
      {1234567.891, 1, "1234567.9"},
      {1e21, 0, "1000000000000000000000"},
      {123.456, -1, "123"},
      {-42.0, 2, "-42.00"},
      {0.1, 20, "0.10000000000000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Invariant::Format(c.v, c.decimals), c.expected) << c.v << " with " << c.decimals << " decimals";
  }
  EXPECT_EQ(Invariant::Format(std::nan(""), 2), "NaN");
  EXPECT_EQ(Invariant::Format(-HUGE_VAL, 2), "-Infinity");
  // The smallest value is spelled as a subtraction because 9223372036854775808 does not fit a long
  // long before the minus sign applies.
  EXPECT_EQ(Invariant::FormatInt(-9223372036854775807LL - 1), "-9223372036854775808");
  EXPECT_EQ(Invariant::FormatInt(1234567), "1234567");
}

TEST(Invariant, ParseAcceptsOnlyWholeNumbers) {
  const std::pair<const char*, double> goodDoubles[] = {
      {"0", 0.0},     {"-1.5", -1.5}, {"+2.25", 2.25}, {"1e3", 1000.0},
      {".5", 0.5},    {"5.", 5.0},    {"-0", -0.0},    {"123456.789", 123456.789},
  };
  for (const auto& [text, value] : goodDoubles) {
    const auto parsed = Invariant::ParseDouble(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(*parsed, value) << text;
  }
  // 1e400 is well formed but lies beyond the range of a double (about 1.8e308), so overflow counts
  // as failure and does not become infinity.
  for (const char* bad : {"", " 1", "1 ", "1,5", "1.5.2", "+", "-", "+-1", "++1", "0x10", "inf", "nan", "1e400",
                          "abc", "1e", "--1"}) {
    EXPECT_FALSE(Invariant::ParseDouble(bad)) << '"' << bad << '"';
  }

  EXPECT_EQ(Invariant::ParseInt("42"), 42);
  EXPECT_EQ(Invariant::ParseInt("-7"), -7);
  EXPECT_EQ(Invariant::ParseInt("+7"), 7);
  EXPECT_EQ(Invariant::ParseInt("9223372036854775807"), 9223372036854775807LL);
  // 9223372036854775808 is one past the largest 64-bit value and has to fail, not saturate.
  for (const char* bad : {"", "9223372036854775808", "1.0", "12abc", " 1", "1e3", "+-1", "-"}) {
    EXPECT_FALSE(Invariant::ParseInt(bad)) << '"' << bad << '"';
  }

  // What Format writes, Parse reads back.
  for (double v : {0.1, -273.15, 6.02e23, 1.0 / 3.0}) {
    // Six decimals leave an error of at most half of 1e-6, which is the 5e-7 allowed; 1/3 becomes
    // 0.333333 and is off by about 3.3e-7.
    EXPECT_NEAR(*Invariant::ParseDouble(Invariant::Format(v, 6)), v, 5e-7) << v;
  }
}

TEST(Invariant, DatesRoundTripInTheFixedFormat) {
  const std::pair<sys_seconds, const char*> cases[] = {
      {sys_days{1970y / 1 / 1}, "1970-01-01 00:00:00"},
      {sys_days{2024y / 2 / 29} + 23h + 59min + 59s, "2024-02-29 23:59:59"},
      {sys_days{2000y / 1 / 1} + 12h + 5min + 7s, "2000-01-01 12:05:07"},
      {sys_days{1969y / 12 / 31} + 23h + 59min + 59s, "1969-12-31 23:59:59"},
      {sys_days{2262y / 1 / 1}, "2262-01-01 00:00:00"},
  };
  for (const auto& [when, text] : cases) {
    // Going from whole seconds to the clock's finer tick loses nothing, so the parsed value can be
    // compared exactly.
    const system_clock::time_point t = when;
    EXPECT_EQ(Invariant::FormatDate(t), text);
    const auto parsed = Invariant::ParseDate(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(*parsed, t) << text;
  }
  // Sub-seconds are dropped, towards the past even before 1970.
  EXPECT_EQ(Invariant::FormatDate(system_clock::time_point{sys_days{2030y / 6 / 1}} + 999ms), "2030-06-01 00:00:00");
  // Minus 1 ms has to floor to -1 s; cutting towards zero would give 0 s and print the first
  // second of 1970.
  EXPECT_EQ(Invariant::FormatDate(system_clock::time_point{} - 1ms), "1969-12-31 23:59:59");
}

TEST(Invariant, ParseDateRejectsAnythingElse) {
  // Besides impossible dates, the list holds text that a lenient integer reader would let through,
  // such as a sign in "+024" or a space in place of a leading zero.
  for (const char* bad : {
           "", "garbage", "2024-02-30 00:00:00", "2023-02-29 00:00:00", "2024-13-01 00:00:00",
           "2024-00-10 00:00:00", "2024-01-00 00:00:00", "2024-01-01 24:00:00", "2024-01-01 00:60:00",
           "2024-01-01 00:00:60", "2024-1-01 00:00:00", "2024-01-01T00:00:00", "2024-01-01 00:00:00Z",
           " 2024-01-01 00:00:00", "2024-01-01 00:00:0a", "+024-01-01 00:00:00", "2024-01-01  0:00:00",
           "2024/01/01 00:00:00", "2024-01-01", "01/01/2024 00:00:00",
           "0001-01-01 00:00:00", "9999-12-31 23:59:59",  // outside what the clock holds
       }) {
    EXPECT_FALSE(Invariant::ParseDate(bad)) << '"' << bad << '"';
  }
}

// A C++ locale whose numbers use a comma and group thousands.
struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // This is a byte of value 3, not the digit '3'. It asks for groups of three, repeated, so a
  // stream using this locale prints 1234567 as 1.234.567.
  std::string do_grouping() const override { return "\3"; }
};

class GlobalLocaleGuard {
 public:
  // A null name makes setlocale a query. Its result may be overwritten by a later setlocale call,
  // so it is copied into a string.
  GlobalLocaleGuard() : cpp_(std::locale()), c_(std::setlocale(LC_ALL, nullptr)) {}
  ~GlobalLocaleGuard() {
    // Setting a named C++ locale also sets the C locale, so the C locale has to be restored last.
    std::locale::global(cpp_);
    std::setlocale(LC_ALL, c_.c_str());
  }

 private:
  std::locale cpp_;
  std::string c_;
};

void ExpectLocaleFreeOutput() {
  EXPECT_EQ(Invariant::Format(1234.5, 2), "1234.50");
  EXPECT_EQ(Invariant::FormatInt(1234567), "1234567");
  EXPECT_EQ(Invariant::ParseDouble("1234.5"), 1234.5);
  EXPECT_FALSE(Invariant::ParseDouble("1234,5"));
  EXPECT_EQ(Invariant::FormatDate(system_clock::time_point{sys_days{2024y / 3 / 9}}), "2024-03-09 00:00:00");
}

TEST(Invariant, IgnoresACommaDecimalCppLocale) {
  GlobalLocaleGuard guard;
  // The locale takes ownership of the facet and deletes it. The combined locale has no name, so
  // the C locale stays as it was and this test covers the C++ side alone.
  std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  ExpectLocaleFreeOutput();
}

TEST(Invariant, IgnoresACommaDecimalCLocale) {
  GlobalLocaleGuard guard;
  bool found = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8"}) {
    // setlocale returns null and changes nothing when a name is not installed. A name that works
    // but has no comma is passed over as well, and the guard undoes whatever was set.
    if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',') {
      found = true;
      break;
    }
  }
  if (!found) GTEST_SKIP() << "no locale with a comma decimal point is installed";
  char printed[32];
  std::snprintf(printed, sizeof printed, "%.1f", 1.5);
  ASSERT_STREQ(printed, "1,5");  // the locale really is in effect
  ExpectLocaleFreeOutput();
}

}  // namespace
