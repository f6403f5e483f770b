#pragma once

namespace engine {

class TypeRegistry;

// The content types of the tween module: the bezier path asset.
void RegisterTweenTypes(TypeRegistry& types);

}  // namespace engine
