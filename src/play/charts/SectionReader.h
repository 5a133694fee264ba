#pragma once

#include "play/charts/Chart.h"
#include "play/charts/NoteTables.h"
#include "play/charts/SectionRules.h"

// Walks the "song" object of a chart in the section layout. The notes go to `notes`, not yet to the record.
Chart ReadSections(const engine::Json& song, const SectionRules& rules, const SongData& row,
                   bool hasEventsFile, NoteTables& notes);
