#include <gtest/gtest.h>

#include <QByteArray>

#include "IniLines.h"
#include "IniLinesFast.h"

namespace drevanto {
namespace {

// Lines as the program writes a cell, and lines that only look like one:
// the fast split gives the plain rule's parts for each.
TEST(IniLinesFast, CellSplitGivesWhatThePlainRuleGives) {
    const char* const lines[] = {"12=-1500", "1=", "7=莊", "3=1,5", "12=a b", "0012=x",
                                 "12= -1500", "12=-1500 ", "12=\"a\"", "12='a'", "12=\"a", "12==",
                                 "=5", "a1=5", "12", "", " 12=5", "12 =5", "12=\t", "12=x=y"};
    for (const char* text : lines) {
        const QByteArray line(text);
        const IniEntry fast = SplitCellEntry(line);
        const IniEntry plain = SplitIniEntry(line);
        EXPECT_EQ(fast.key.toByteArray(), plain.key.toByteArray()) << text;
        EXPECT_EQ(fast.value.toByteArray(), plain.value.toByteArray()) << text;
    }
}

// The fast comparison of a key with an ASCII name is the folded comparison.
TEST(IniLinesFast, AsciiKeyComparesAsFoldedNames) {
    const struct {
        const char* key;
        const char* name;
    } cases[] = {{"OpenProfit", "OpenProfit"}, {"openprofit", "OpenProfit"}, {"OPENPROFIT", "OpenProfit"},
                 {"OpenProfi", "OpenProfit"},  {"OpenProfitX", "OpenProfit"}, {"Open[rofit", "OpenProfit"},
                 {"\xA4\x41", "aA"},          {"", ""},                      {"Decks", "decks"}};
    for (const auto& c : cases) {
        const QByteArray key(c.key);
        EXPECT_EQ(SameAsciiKey(key, c.name), FoldIniKey(key) == FoldIniName(QString::fromLatin1(c.name)))
            << c.key << " " << c.name;
    }
}

}  // namespace
}  // namespace drevanto
