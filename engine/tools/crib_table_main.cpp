// ruzaduvo-crib-table: writes engine/crib_table.cpp, the expected crib points
// of every two cards laid away, under both rule sets.
//   build/engine/ruzaduvo-crib-table > engine/crib_table.cpp
#include <cstdio>
#include <initializer_list>

#include "engine/crib_expectation.h"

int main() {
  using namespace ruzaduvo::engine;
  std::printf(
      "// Written by ruzaduvo-crib-table (engine/tools/crib_table_main.cpp); do not edit.\n"
      "// Expected crib points by the ranks of two cards laid away and whether they\n"
      "// share a suit: [rules][suited][rank - 1][rank - 1], game rules first.\n"
      "#include \"crib_expectation.h\"\n\n"
      "namespace ruzaduvo::engine {\n\n"
      "namespace {\n\n"
      "constexpr double kCribTable[2][2][13][13] = {\n");
  for (RuleSet rules : {RuleSet::Game, RuleSet::Standard}) {
    std::printf("  {\n");
    for (bool suited : {false, true}) {
      std::printf("    {\n");
      for (int a = 1; a <= 13; ++a) {
        std::printf("      {");
        for (int b = 1; b <= 13; ++b) {
          // A pair cannot share a suit: its suited entries stay 0.
          const double value = suited && a == b ? 0.0 : ExpectedCribPoints(a, b, suited, rules);
          std::printf("%.6f%s", value, b < 13 ? ", " : "");
        }
        std::printf("},\n");
      }
      std::printf("    },\n");
    }
    std::printf("  },\n");
  }
  std::printf(
      "};\n\n"
      "}  // namespace\n\n"
      "double CribTableValue(int rankA, int rankB, bool suited, RuleSet rules) {\n"
      "  return kCribTable[rules == RuleSet::Standard][suited && rankA != rankB][rankA - 1][rankB - 1];\n"
      "}\n\n"
      "}  // namespace ruzaduvo::engine\n");
  return 0;
}
