#pragma once

namespace server {

class Database;

// Makes the tables that are missing. Several processes may do so at once.
void CreateSchema(Database& database);

}  // namespace server
