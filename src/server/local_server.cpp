/*
 * Ties the HTTP listener to the database: a request brought by a listener thread goes through
 * Serve, past the filter if one is set, and on to Dispatch. One mutex guards the tables, context
 * and filter, so requests and the program's own calls take turns. Work on the tables from outside
 * a request goes through InTransaction, which takes that mutex itself.
 */
#include "server/local_server.h"

#include <mutex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "server/http_listener.h"
#include "server/routes/routes.h"
#include "server/schema.h"

namespace trellway {
namespace {

std::filesystem::path DatabaseFile(const std::filesystem::path& dataDir) {
  EnsureWritableFolder(dataDir);
  return dataDir / "server.db";
}

}  // namespace

struct LocalServer::State {
  explicit State(LocalServerOptions given)
      : options(std::move(given)), database(DatabaseFile(options.dataDir)), tables(database, options.seedDir) {}

  ServerReply Serve(const ServerRequest& request) {
    std::unique_lock lock(mutex);
    // A copy, so that SetRequestFilter can replace the filter while this one still runs unlocked.
    if (const RequestFilter seesRequest = filter) {
      lock.unlock();  // The filter may wait, or call the server.
      if (auto reply = seesRequest(request)) return std::move(*reply);
      lock.lock();
    }
    return Dispatch(context, request);
  }

  // Commits only if the work returns; an exception leaves before that. The mutex is not recursive,
  // so the work must not call a LocalServer member that locks it, such as Origin or Table.
  template <typename Work>
  void InTransaction(Work work) {
    const std::lock_guard lock(mutex);
    Database::Transaction transaction(database);
    work();
    transaction.Commit();
  }

  const LocalServerOptions options;
  std::mutex mutex;  // Guards everything down to the filter.
  Database database;
  TableStore tables;
  ServerContext context{options, database, tables};
  RequestFilter filter;
  std::optional<HttpListener> listener;  // Last, so that its threads end first.
};

LocalServer::LocalServer(LocalServerOptions options) : state(std::make_unique<State>(std::move(options))) {
  state->InTransaction([this] {
    state->database.RunScript(kSchema);
    state->tables.FollowShippedTables();
  });
}

LocalServer::~LocalServer() = default;

void LocalServer::Start() {
  if (state->listener) return;
  // Held until the origin is set: a request that comes in at once waits in Serve rather than
  // seeing the context without it.
  const std::lock_guard lock(state->mutex);
  state->listener.emplace(state->options.port,
                          [served = state.get()](const ServerRequest& request) { return served->Serve(request); });
  state->context.origin = fmt::format("http://{}:{}", HttpListener::kHost, state->listener->Port());
}

// Takes no lock, since ending the listener waits for its workers, and they may need the mutex to
// finish a request.
void LocalServer::Stop() { state->listener.reset(); }

std::string LocalServer::Origin() const {
  const std::lock_guard lock(state->mutex);
  return state->context.origin;
}

std::string LocalServer::Url() const { return Origin().append(kGameServerPath); }

void LocalServer::SetRequestFilter(RequestFilter filter) {
  const std::lock_guard lock(state->mutex);
  state->filter = std::move(filter);
}

int LocalServer::AddNotice(const UserNotice& notice) {
  int id = 0;
  state->InTransaction([&] { id = StoreNotice(state->database, notice); });
  return id;
}

nlohmann::json LocalServer::Table(const std::string& name) const {
  nlohmann::json rows;
  state->InTransaction([&] { rows = state->tables.Rows(name); });
  return rows;
}

void LocalServer::ReplaceTable(const std::string& name, const nlohmann::json& rows) {
  state->InTransaction([&] { state->tables.Replace(name, rows); });
}

void LocalServer::Export(const std::filesystem::path& folder) const {
  nlohmann::json tables = nlohmann::json::object();
  state->InTransaction([&] {
    for (const TableVersion& table : state->tables.Versions()) tables[table.name] = state->tables.Rows(table.name);
  });
  // Written after the mutex is released, so that requests do not wait for the disk; the rows were
  // read in one transaction and belong together.
  SeedFolder::Write(folder, tables);
}

}  // namespace trellway
