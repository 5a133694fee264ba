#pragma once

#include "engine/io/AssetSource.h"
#include "engine/io/Json.h"
#include "foundation/records/SongData.h"

// Throws when the text asset is missing or no JSON.
engine::Json LoadJson(engine::AssetSource& source, std::string_view name);

// One of a song's JSON files: built in under "Songs/", or in its open music bundle. Throws as LoadJson does.
engine::Json LoadSongJson(const SongData& song, std::string_view name);

// One of its plain texts; empty when it has none of that name.
std::string SongText(const SongData& song, std::string_view name);

// False also while the bundle is not open.
bool MusicBundleHas(const SongData& song, std::string_view name);
