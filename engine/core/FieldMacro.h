#pragma once

// Visits a field whose JSON key is the member's own name, naming the member once:
//   LONGSHOT_FIELD(fields, speed, {0, 100});  is  fields("speed", speed, {0, 100});
// It works with any visitor called as visitor("key", member[, limits]). A field whose key differs from
// its member is written out in full: fields("settings", _settings);
#define LONGSHOT_FIELD(fields, member, ...) (fields)(#member, member __VA_OPT__(, ) __VA_ARGS__)
