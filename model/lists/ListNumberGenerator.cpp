#include "model/lists/ListNumberGenerator.h"

#include "model/lists/List.h"

namespace Quiren::Tarnel::Lists {

ListNumberState* ListNumberGenerator::GetCurrentListNumberState(List* list) {
    Ref<ListNumberState>& state = statesByListDefId_[list->ListDefId()];
    if (!state)
        state = MakeRef<ListNumberState>(list);
    return state.Get();
}

ListNumberState* ListNumberGenerator::GetNextListNumberState(List* list, int32_t level) {
    ListNumberState* state = GetCurrentListNumberState(list);
    state->NextItem(list, level);
    return state;
}

void ListNumberGenerator::Restart(int32_t listId, int32_t level) {
    for (auto& [id, state] : statesByListDefId_)
        if (state->ListId() == listId && state->ListDef() && state->ListDef()->IsRestartAtEachSection())
            state->Init(level);
}

}  // namespace Quiren::Tarnel::Lists
