// A thin layer over one SQLite connection: statements with bound values, and transactions.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace trellway {

// Every failure throws std::runtime_error. It is for one thread at a time.
class Database {
 public:
  using Value = std::variant<int, std::string_view>;

  struct Row {
    int Number(std::size_t column) const { return std::stoi(columns.at(column)); }
    const std::string& Text(std::size_t column) const { return columns.at(column); }

    std::vector<std::string> columns;  // A NULL reads as empty.
  };

  // Takes everything back unless it is committed.
  class Transaction {
   public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

   private:
    Database& database;
  };

  explicit Database(std::filesystem::path file);

  // One statement, with a value for each of its placeholders.
  std::vector<Row> Run(const char* sql, std::initializer_list<Value> values = {});
  void RunScript(const char* sql);

 private:
  void Check(int result) const;

  std::filesystem::path file;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace trellway
