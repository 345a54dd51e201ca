#include "model/lists/ListNumberState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/document/Document.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListLabelUtil.h"
#include "model/lists/ListNumberGenerator.h"

namespace Quiren::Tarnel::Lists {
namespace {

std::string Label(const ListNumberState& state) {
    return ListLabelUtil::BuildListLabel(state, nullptr).ToUtf8();
}

// OutlineLegal: every level starts at 1, restarts after the level before and lists the numbers of
// all levels down to its own, each followed by ".".
std::vector<std::string> Count(List* list, std::vector<int32_t> levels) {
    auto state = MakeRef<ListNumberState>(list);
    std::vector<std::string> labels;
    for (int32_t level : levels) {
        state->NextItem(list, level);
        labels.push_back(Label(*state));
    }
    return labels;
}

TEST(ListNumberStateTest, LevelsCountRestartAndFillSkippedLevels) {
    auto doc = MakeRef<Document>();
    List* list = doc->Lists()->Add(ListTemplate::OutlineLegal);
    EXPECT_EQ(Count(list, {0, 0, 1, 1, 0, 2, 1, 2}),
              (std::vector<std::string>{"1.", "2.", "2.1.", "2.2.", "3.", "3.1.1.", "3.2.", "3.2.1."}));
    EXPECT_EQ(Count(list, {2}), (std::vector<std::string>{"1.1.1."}));
    EXPECT_EQ(Count(list, {-1, 0, -5}), (std::vector<std::string>{"1.", "2.", "3."}));

    list->ListLevels()->Item(2)->SetRestartAfterLevel(-1);
    EXPECT_EQ(Count(list, {0, 2, 2, 0, 2}),
              (std::vector<std::string>{"1.", "1.1.1.", "1.1.2.", "2.", "2.1.3."}));
}

TEST(ListNumberStateTest, ListsOverOneDefinitionContinueEachOtherWithStartAtOverrides) {
    auto doc = MakeRef<Document>();
    ListCollection* lists = doc->Lists();
    List* a = lists->Add(ListTemplate::NumberDefault);
    List* b = lists->AddList(a->ListDef());
    List* c = lists->AddList(a->ListDef());
    auto restart = MakeRef<ListLevelOverride>(doc.Get(), 0);
    restart->SetIsStartAtOverride(true);
    restart->SetStartAt(5);
    c->Overrides()->Add(restart);

    ListNumberGenerator plain;
    std::vector<int32_t> numbers;
    for (List* list : {a, a, b})
        numbers.push_back(plain.GetNextListNumberState(list, 0)->GetNumber());
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 3}));

    ListNumberGenerator overridden;
    numbers.clear();
    for (List* list : {a, a, c, a, c})
        numbers.push_back(overridden.GetNextListNumberState(list, 0)->GetNumber());
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 5, 6, 7}));
}

TEST(ListNumberStateTest, CountersWrapAtTheLimitAndSnapshotsStayPut) {
    auto doc = MakeRef<Document>();
    List* list = doc->Lists()->Add(ListTemplate::NumberDefault);
    auto state = MakeRef<ListNumberState>(list);
    state->NextItem(list, 0);
    state->SetNumber(INT32_MAX);
    Ref<ListNumberState> snapshot = state->Snapshot();
    state->NextItem(list, 0);
    EXPECT_EQ(state->GetNumber(), INT32_MIN);
    EXPECT_EQ(snapshot->GetNumber(), INT32_MAX);
    EXPECT_EQ(state->GetNumber(40), state->GetNumber(8));
}

TEST(ListNumberStateTest, SectionRestartKeepsTheLevelsAbove) {
    auto doc = MakeRef<Document>();
    List* list = doc->Lists()->Add(ListTemplate::OutlineLegal);
    list->ListDef()->SetIsRestartAtEachSection(true);
    ListNumberGenerator generator;
    for (int32_t level : {0, 0, 0, 1})
        generator.GetNextListNumberState(list, level);
    generator.Restart(list->ListId(), 1);
    ListNumberState* state = generator.GetNextListNumberState(list, 1);
    EXPECT_EQ(Label(*state), "3.1.");
    EXPECT_EQ(state->UsedLevels(), 3);
    generator.Restart(list->ListId(), 0);
    EXPECT_EQ(Label(*generator.GetNextListNumberState(list, 0)), "1.");
}

}  // namespace
}  // namespace Quiren::Tarnel::Lists
