// What only the server store does: names with passwords, the server's own failures, roles,
// reconnecting, reading ahead.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "data/core/record_text.h"
#include "data/store/postgres/postgres_store.h"
#include "data/store/postgres/server_name.h"
#include "data/tools/new_archive.h"
#include "store_fixture.h"
#include "support/expect_error.h"

namespace {

using dba::RecordText;
using storetest::CreateRole;
using storetest::ServerName;
using storetest::ServerSql;
using testsupport::ErrorOf;

TEST(ServerNameTest, APasswordIsNeverShown) {
  const struct {
    std::string name, shown;
    bool secret;
  } cases[] = {
      {"postgresql://clerk:s3cr%40t@db.office/archive?sslmode=require",
       "postgresql://clerk@db.office/archive?sslmode=require", true},
      {"postgres:///archive?host=/tmp/x&password=s3cr%40t&user=clerk",
       "postgres:///archive?host=/tmp/x&user=clerk", true},
      {"postgresql://db.office/archive", "postgresql://db.office/archive", false},
      {"postgresql://clerk@db.office", "postgresql://clerk@db.office", false},
  };
  const std::string message = "bad token s3cr%40t, s3cr@t";
  for (const auto& c : cases) {
    EXPECT_EQ(dba::DisplayName(c.name), c.shown);
    EXPECT_EQ(dba::pg::ScrubPassword(c.name, message), c.secret ? "bad token ***, ***" : message);
  }
}

TEST(PostgresStoreTest, BadNamesAndServersAreClearErrorsWithoutThePassword) {
  CreateRole("vantelor_password", "LOGIN PASSWORD 'right-one'");
  storetest::PostgresStore store;
  const std::string empty = store.NewDatabaseName();
  const std::string socket = storetest::ClusterSocket();
  const struct {
    std::string name;
    std::uint32_t code;
    std::string begins;
  } cases[] = {
      {"postgresql://u:pa%zzss@/vantelor", dba::kBadArgument,
       "Nom de base incorrect postgresql://u@/vantelor : "},
      {"postgresql://u:Xyz-42@/vantelor?host=/nonexistent", dba::kStorageFailure,
       "Connexion impossible à la base postgresql://u@/vantelor?host=/nonexistent : "},
      {"postgresql://vantelor_password:Xyz-42@/vantelor?host=" + socket, dba::kStorageFailure,
       "Connexion impossible à la base postgresql://vantelor_password@/vantelor?host=" + socket},
      {empty, dba::kStorageFailure, "La base " + empty + " ne contient pas d'archive"},
  };
  for (const auto& c : cases) {
    const auto e = ErrorOf([&] { dba::StoreClient().OpenDatabase(c.name); });
    EXPECT_EQ(e.code, c.code) << c.name;
    EXPECT_EQ(e.message.substr(0, c.begins.size()), c.begins) << e.message;
    EXPECT_EQ(e.message.find("Xyz-42"), std::string::npos) << e.message;
    EXPECT_EQ(e.message.find("pa%zz"), std::string::npos) << e.message;
  }
  // The right password, found where libpq looks for it.
  const std::string passfile = store.schemas.back() + ".pgpass";
  std::ofstream(passfile) << "*:*:*:vantelor_password:right-one\n";
  std::filesystem::permissions(passfile, std::filesystem::perms::owner_read);
  ::setenv("PGPASSFILE", passfile.c_str(), 1);
  EXPECT_NO_THROW(dba::pg::Connection("postgresql://vantelor_password@/vantelor?host=" + socket));
  ::unsetenv("PGPASSFILE");
  std::filesystem::remove(passfile);
}

// A clerk reads everything and prints; a payslip or a civil record it cannot change, and a
// role without the clerk's rights cannot even print. What fails writes nothing.
TEST(PostgresStoreTest, RolesWriteOnlyWhatTheyAreGranted) {
  CreateRole("vantelor_clerk");
  CreateRole("vantelor_reader");
  storetest::PostgresStore store;
  const std::string name = store.NewDatabaseName();
  const std::string schema = store.schemas.back();
  auto admin = dba::OpenNamedDatabase(name, dba::OpenMode::kCreate);
  dba::CreateArchiveFiles(*admin);
  admin->Write("ARCHIVEBULL", "0001200120030300101", RecordText({{"8667"}}));
  admin->GrantClerk("vantelor_clerk");
  ServerSql("GRANT USAGE ON SCHEMA " + schema + " TO vantelor_reader; GRANT SELECT ON ALL TABLES" +
            " IN SCHEMA " + schema + " TO vantelor_reader");
  EXPECT_EQ(ErrorOf([&] { admin->GrantClerk("nobody_here"); }).code, dba::kBadArgument);

  const struct {
    std::string role, file;
    bool allowed;
  } cases[] = {
      {"vantelor_clerk", "TEMPO", true},        {"vantelor_clerk", "IMPRESSIONS", true},
      {"vantelor_clerk", "ARCHIVEBULL", false}, {"vantelor_clerk", "CIVILAIDANT", false},
      {"vantelor_reader", "TEMPO", false},
  };
  for (const auto& c : cases) {
    auto db = dba::OpenNamedDatabase(storetest::ServerName(schema, c.role));
    auto file = db->OpenFile(c.file);
    EXPECT_EQ(db->OpenFile("ARCHIVEBULL")->ReadRecord("0001200120030300101")(1), "8667");
    if (c.allowed) {
      file->WriteRecord("ARCHIVEBULLX", "1");
      file->WriteRecord("ARCHIVEBULLX", "2");  // a request's outcome is written into its log
      if (c.file == "TEMPO") file->DeleteRecord("ARCHIVEBULLX");
      continue;
    }
    const auto e = ErrorOf([&] { file->WriteRecord("0001200120030300101", "changed"); });
    EXPECT_EQ(e.code, dba::kStorageFailure) << c.role << " " << c.file;
    EXPECT_EQ(e.message.rfind("Droits insuffisants sur la base " + db->DisplayName(), 0), 0u)
        << e.message;
    EXPECT_EQ(admin->RecordCount(c.file), c.file == "ARCHIVEBULL" ? 1 : 0) << c.file;
  }
  EXPECT_EQ(admin->OpenFile("ARCHIVEBULL")->ReadRecord("0001200120030300101")(1), "8667");
}

// The server drops the connection: a read reconnects at once; a transaction that lost it
// fails in French and the next call works; while the server refuses, every call says so.
TEST(PostgresStoreTest, AConnectionLostIsFoundAgainOnTheNextCall) {
  CreateRole("vantelor_flaky", "LOGIN SUPERUSER");
  storetest::PostgresStore store;
  store.NewDatabaseName();
  auto db = dba::OpenPostgresDatabase(ServerName(store.schemas.back(), "vantelor_flaky"),
                                      dba::OpenMode::kCreate);
  dba::CreateArchiveFiles(*db);
  auto tempo = db->OpenFile("TEMPO");
  tempo->WriteRecord("A", "1");
  const auto dropConnection = [&] {
    ServerSql("SELECT pg_terminate_backend(" +
              std::to_string(PQbackendPID(db->Connection().Handle())) + ")");
  };

  dropConnection();
  EXPECT_EQ(tempo->ReadRecord("A").Text(), "1");
  {
    dba::Transaction transaction(*db);
    tempo->WriteRecord("B", "1");
    dropConnection();
    const auto e = ErrorOf([&] { tempo->WriteRecord("B", "2"); });
    EXPECT_EQ(e.code, dba::kConnectionLost);
    EXPECT_NE(e.message.find("ne répond pas"), std::string::npos) << e.message;
  }
  tempo->WriteRecord("B", "2");

  dropConnection();
  ServerSql("ALTER ROLE vantelor_flaky NOLOGIN");
  const auto refused = ErrorOf([&] { tempo->ReadRecord("A"); });
  ServerSql("ALTER ROLE vantelor_flaky LOGIN");
  EXPECT_EQ(refused.code, dba::kConnectionLost) << refused.message;
  EXPECT_EQ(db->RecordCount("TEMPO"), 2);
}

// After a name search the screen reads the civil record of each person found: the store
// fetches them a hundred at a time, and a write of its own makes it read afresh.
TEST(PostgresStoreTest, ReadsForeseenByASentenceTakeOneRoundTripPerHundred) {
  storetest::PostgresStore store;
  auto db = dba::OpenPostgresDatabase(store.NewDatabaseName(), dba::OpenMode::kCreate);
  dba::CreateArchiveFiles(*db);
  {
    dba::Transaction transaction(*db);
    for (int i = 0; i < 250; ++i) {
      const std::string code = std::to_string(10000 + i);
      db->Write("CIVILAIDANT", code, RecordText({{""}, {"DURAND"}, {code}}));
      db->Write("AIDANTSARCHIVEBULL", code + "2003", "");
    }
    transaction.Commit();
  }
  auto civil = db->OpenFile("CIVILAIDANT");
  const long long before = db->RoundTrips();
  const std::vector<std::string> keys = db->SelectKeys(
      "SSELECT AIDANTSARCHIVEBULL AVEC NomPrenomAidantArchBull = \"DUR]\" PAR "
      "NomPrenomAidantArchBull PAR 0");
  ASSERT_EQ(keys.size(), 250u);
  for (const std::string& key : keys)
    EXPECT_EQ(civil->ReadRecord(key.substr(0, 5))(3), key.substr(0, 5));
  EXPECT_EQ(db->RoundTrips() - before, 1 + 3);

  db->SelectKeys("SSELECT AIDANTSARCHIVEBULL AVEC NomPrenomAidantArchBull = \"DUR]\"");
  civil->ReadRecord("10000");  // fetches the next hundred
  civil->WriteRecord("10001", RecordText({{""}, {"DURAND"}, {"Paul"}}));
  EXPECT_EQ(civil->ReadRecord("10001")(3), "Paul");
}

}  // namespace
