/*
 * Walks the recipe list with one cursor and one unfinished render, both kept between MakeSome
 * calls, so a long clip resumes where the previous slice stopped.
 */
#include "game/feedback/SoundSetMaker.h"

#include "engine/platform/BackgroundTasks.h"

namespace game {

SoundSetMaker::SoundSetMaker(SoundSet& set) : recipes(set.Recipes()) {}

std::shared_ptr<SoundSetMaker> SoundSetMaker::Start(SoundSet& set, engine::BackgroundTasks& tasks) {
    auto maker = std::make_shared<SoundSetMaker>(set);
    // The captured shared pointer keeps the maker alive while the task exists.
    tasks.RunInSlices([maker] { return maker->MakeSome(); });
    return maker;
}

bool SoundSetMaker::MakeSome() {
    while (!cancelled && next < recipes.size()) {
        SoundSet::Recipe& recipe = recipes[next];
        if (recipe.slot->Get()) {
            ++next;
            continue;
        }
        // Moving the design spends the recipe, so next must advance once its render finishes.
        if (!render) render.emplace(recipe.name, std::move(recipe.design));
        render->RenderSome(SliceSamples);
        if (!render->Done()) return true;
        recipe.slot->Fill(render->Finish());
        render.reset();
        ++next;
        return next < recipes.size();
    }
    return false;
}

}  // namespace game
