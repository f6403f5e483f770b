#pragma once

#include "engine/core/Container.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/common/DataSaver.h"

namespace testing_support {

// A container with stored progress bound, as the gameplay scene's installer binds the world's, for
// fixtures that build the components keeping progress by hand and inject them before they wake. The
// saver is the container's own, not the world's: a component that looked on the world would keep nothing.
class SaverContainer : public engine::Container {
public:
    SaverContainer(engine::KeyValueStore& store, engine::Log& log)
        : engine::Container(log), saver(store, log) {
        BindInstance<game::DataSaver>(&saver);
    }

    game::DataSaver saver;
};

}  // namespace testing_support
