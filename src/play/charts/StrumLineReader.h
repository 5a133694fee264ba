#pragma once

#include "play/charts/Chart.h"
#include "play/charts/NoteTables.h"

// Reads a chart in the strum-line layout. The notes go to `notes`, not yet to the record.
Chart shanhaijing_1Scene(const engine::Json& file, NoteTables& notes);
