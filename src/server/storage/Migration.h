#pragma once

#include "server/storage/Database.h"

namespace backline::server {

/// Marks a database that is made now as needing none of the steps that bring an earlier one up to date.
void MarkCurrent(Database& database);

/// Brings a database that an earlier version wrote up to date. The steps that it has not had run in one transaction,
/// with the version that they reach, so that each runs once: a crash on the way leaves the file as it was, to be
/// brought up to date whole at the next opening.
void BringUpToDate(Database& database);

} // namespace backline::server
