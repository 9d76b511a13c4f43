/*
 * Exercises an object store laid over SQLite. A model describes entities and their attributes, a
 * coordinator joins the model to a file or an in-memory store, and a context hands out objects,
 * tracks their changes and writes them on save. Calls such as save, setValue_forKey and
 * addSQLiteStore return an optional error, so EXPECT_FALSE on them means success. The tests follow
 * objects through insert, fetch, save, rollback and reopening, then cover models that changed and
 * stores that cannot be used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/Database.h"
#include "data/ManagedObject.h"
#include "data/ManagedObjectContext.h"
#include "data/ManagedObjectModel.h"
#include "data/PersistentStoreCoordinator.h"
#include "foundation/Bundle.h"
#include "foundation/Sandbox.h"

using kit::Bytes;
using kit::EntityDescription;
using kit::FetchRequest;
using kit::ManagedObject;
using kit::ManagedObjectContext;
using kit::ManagedObjectModel;
using kit::PersistentStoreCoordinator;
using kit::Predicate;
using kit::StoreError;
using kit::Value;
using Type = EntityDescription::AttributeType;
using Objects = std::vector<std::shared_ptr<ManagedObject>>;
namespace fs = std::filesystem;

namespace {

const char* kFunctionEntity = "KTLO_FunctionData";

fs::path storePath(const std::string& name = "KTLOAppLogic.sqlite") { return kit::Sandbox::caches() / name; }

// With both options set, adding a store written under an earlier model may convert it. Without
// them such a store is refused, as the migration test shows.
PersistentStoreCoordinator::Options migrating() {
  PersistentStoreCoordinator::Options options;
  options.migratePersistentStoresAutomatically = true;
  options.inferMappingModelAutomatically = true;
  return options;
}

// The app's model as shipped: the version the information list names.
std::shared_ptr<const ManagedObjectModel> shippedModel() {
  kit::Bundle& bundle = kit::Bundle::mainBundle();
  const std::string version = bundle.objectForInfoDictionaryKey("DBVersion").asString();
  auto path = bundle.pathForResource_ofType_inDirectory("KTLOAppLogic" + version, "mom", "KTLOAppLogic.momd");
  if (!path) return nullptr;
  std::string error;
  auto model = ManagedObjectModel::fromFile(*path, &error);
  // This is an EXPECT because the fatal ASSERT forms can be used only in functions that return
  // void. A caller that needs the model has to check it for null.
  EXPECT_TRUE(model) << error;
  return model;
}

// A store over the shipped model, with one context.
struct Store {
  // The coordinator is declared before the context, so the context is destroyed first, while the
  // coordinator it was built on still exists.
  std::shared_ptr<PersistentStoreCoordinator> coordinator;
  std::unique_ptr<ManagedObjectContext> context;

  // Migration is on unless the caller passes other options. A test that wants a plain open passes
  // {} instead.
  static Store open(std::shared_ptr<const ManagedObjectModel> model, const fs::path& path,
                    PersistentStoreCoordinator::Options options = migrating()) {
    Store s;
    s.coordinator = std::make_shared<PersistentStoreCoordinator>(std::move(model));
    auto error = s.coordinator->addSQLiteStore(path, options);
    // The text after << is evaluated only when the check fails, so the empty optional is not
    // dereferenced on success.
    EXPECT_FALSE(error) << error->description();
    s.context = std::make_unique<ManagedObjectContext>(s.coordinator);
    return s;
  }
  static Store inMemory(std::shared_ptr<const ManagedObjectModel> model) {
    Store s;
    s.coordinator = std::make_shared<PersistentStoreCoordinator>(std::move(model));
    EXPECT_FALSE(s.coordinator->addInMemoryStore());
    s.context = std::make_unique<ManagedObjectContext>(s.coordinator);
    return s;
  }

  std::shared_ptr<ManagedObject> insert(const std::string& appID, const std::string& appName = "") {
    auto object = context->insertNewObjectForEntityForName(kFunctionEntity);
    EXPECT_TRUE(object);
    EXPECT_FALSE(object->setValue_forKey(Value(appID), "appID"));
    // An empty name leaves the attribute unset, which the store keeps apart from a stored empty
    // text.
    if (!appName.empty()) {
      EXPECT_FALSE(object->setValue_forKey(Value(appName), "appName"));
    }
    return object;
  }
  // The default limit of 0 means no limit, and an empty predicate matches every object of the
  // entity.
  Objects fetch(Predicate predicate = {}, std::size_t limit = 0) {
    FetchRequest request = FetchRequest::fetchRequestWithEntityName(kFunctionEntity);
    request.predicate = std::move(predicate);
    request.fetchLimit = limit;
    std::optional<StoreError> error;
    Objects found = context->executeFetchRequest_error(request, &error);
    EXPECT_FALSE(error) << error->description();
    return found;
  }
  std::vector<std::string> appIDs(Predicate predicate = {}) {
    std::vector<std::string> ids;
    for (const auto& o : fetch(std::move(predicate))) ids.push_back(o->valueForKey("appID").asString());
    return ids;
  }
};

using Ids = std::vector<std::string>;

// Builds a small model with "Item" as its first entity and any further ones behind it, so that
// migration and sorting can be tested without the app's own model.
std::shared_ptr<const ManagedObjectModel> itemModel(std::vector<EntityDescription::Attribute> attributes,
                                                    std::vector<EntityDescription> more = {}) {
  more.insert(more.begin(), EntityDescription("Item", std::move(attributes)));
  std::string error;
  auto model = ManagedObjectModel::make(std::move(more), &error);
  EXPECT_TRUE(model) << error;
  return model;
}

}  // namespace

TEST(EntityModel, ShippedModelHasTheFunctionItemsFifteenTextAttributes) {
  auto model = shippedModel();
  ASSERT_TRUE(model);
  const EntityDescription* entity = model->entity(kFunctionEntity);
  ASSERT_TRUE(entity);
  std::vector<std::string> names;
  for (const auto& a : entity->attributes()) {
    names.push_back(a.name);
    EXPECT_EQ(a.type, Type::String) << a.name;
  }
  // The comparison covers the order as well as the names, so moving an attribute in the model file
  // fails here too.
  EXPECT_EQ(names, (std::vector<std::string>{"appID", "photoKey", "iconHdurl", "appName", "appSubName", "memo",
                                             "appType", "appAddress", "appDUrl", "isInnerOnly", "appOrder",
                                             "isInstall", "isAppDetail", "cormarkUrl", "isNativeHead"}));
}

TEST(EntityModel, MalformedOrUnsafeModelsAreRefusedWithAReason) {
  struct Case {
    const char* why;
    const char* json;
  };
  // Each entry breaks one rule. Entity and attribute names become table and column names, so
  // quotes, spaces and leading digits are refused. SQLite ignores letter case in such names, which
  // is why "a" with "A", "E" with "e", and a lower-case form of the store's Z_PK column are
  // refused as well.
  const std::vector<Case> cases = {
      {"not JSON", "{\"entities\": ["},
      {"no entity list", "{\"entity\": []}"},
      {"entity without name", "{\"entities\": [{\"attributes\": []}]}"},
      {"unknown type", R"({"entities": [{"name": "E", "attributes": [{"name": "a", "type": "date"}]}]})"},
      {"attribute without type", R"({"entities": [{"name": "E", "attributes": [{"name": "a"}]}]})"},
      {"quote in a name", R"({"entities": [{"name": "E\"; DROP TABLE x; --", "attributes": []}]})"},
      {"space in a name", R"({"entities": [{"name": "E", "attributes": [{"name": "a b", "type": "string"}]}]})"},
      {"leading digit", R"({"entities": [{"name": "1E", "attributes": []}]})"},
      {"store's own column", R"({"entities": [{"name": "E", "attributes": [{"name": "z_pk", "type": "integer"}]}]})"},
      {"SQLite's own table", R"({"entities": [{"name": "sqlite_master", "attributes": []}]})"},
      {"same name in another case",
       R"({"entities": [{"name": "E", "attributes": [{"name": "a", "type": "string"}, {"name": "A", "type": "string"}]}]})"},
      {"two entities alike", R"({"entities": [{"name": "E", "attributes": []}, {"name": "e", "attributes": []}]})"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ManagedObjectModel::fromJSON(c.json, &error)) << c.why;
    EXPECT_FALSE(error.empty()) << c.why;
  }
  std::string error;
  EXPECT_FALSE(ManagedObjectModel::fromFile(kit::Sandbox::tmp() / "none.mom", &error));
  EXPECT_NE(error.find("none.mom"), std::string::npos);
  // This path is the folder that holds the model versions, so reading it as a model file has to
  // fail.
  EXPECT_FALSE(ManagedObjectModel::fromFile(kit::Bundle::mainBundle().resourcePath() / "KTLOAppLogic.momd", &error));
}

TEST(EntityStore, ObjectsComeBackInInsertionOrderBeforeAndAfterSaving) {
  Store store = Store::open(shippedModel(), storePath());
  store.insert("A");
  auto b = store.insert("B");
  store.insert("C");
  EXPECT_EQ(store.appIDs(), (Ids{"A", "B", "C"}));  // unsaved inserts are seen
  ASSERT_FALSE(store.context->save());
  EXPECT_EQ(store.appIDs(), (Ids{"A", "B", "C"}));

  store.insert("D");
  store.context->deleteObject(b);
  // Neither the insert of D nor the deletion of B has been saved, yet the fetch shows both.
  EXPECT_EQ(store.appIDs(), (Ids{"A", "C", "D"}));
  ASSERT_EQ(store.fetch({}, 3).size(), 3u);  // the limit counts what the context sees
  // The table still holds A, B and C at this point. A limit of 3 applied to those rows alone would
  // lose B and give two objects, so the limit has to count after pending changes are merged in,
  // which makes D the third.
  EXPECT_EQ(store.fetch({}, 3)[2]->valueForKey("appID"), Value("D"));
  ASSERT_FALSE(store.context->save());
  EXPECT_EQ(store.appIDs(), (Ids{"A", "C", "D"}));

  // Delete everything, then A', B', C': the new rows follow the old order rule.
  for (const auto& o : store.fetch()) store.context->deleteObject(o);
  for (const char* id : {"X", "Y", "Z"}) store.insert(id);
  ASSERT_FALSE(store.context->save());
  EXPECT_EQ(store.appIDs(), (Ids{"X", "Y", "Z"}));
  EXPECT_EQ(store.fetch({}, 2).size(), 2u);
  EXPECT_EQ(store.fetch({}, 2)[1]->valueForKey("appID"), Value("Y"));
}

TEST(EntityStore, SavedObjectsAreReadBackFromTheFileByANewStore) {
  {
    Store store = Store::open(shippedModel(), storePath());
    auto a = store.insert("1", "考勤");
    ASSERT_FALSE(a->setValue_forKey(Value(""), "memo"));
    store.insert("2", "审批");
    // A new object has a temporary id until a save gives it a row, and the same object then
    // reports a permanent one.
    EXPECT_TRUE(a->objectID().isTemporaryID());
    ASSERT_FALSE(store.context->save());
    EXPECT_FALSE(a->objectID().isTemporaryID());
    store.insert("3", "unsaved");  // never saved: gone with the process
  }
  // A second coordinator and context share nothing with the first pair, so what they find must
  // have come from the file.
  Store again = Store::open(shippedModel(), storePath());
  Objects found = again.fetch();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->valueForKey("appName"), Value("考勤"));
  EXPECT_EQ(found[0]->valueForKey("memo"), Value(""));  // empty text is not "no value"
  // photoKey was not set on this object and comes back as nil, while memo was set to empty text
  // and stays text.
  EXPECT_TRUE(found[0]->valueForKey("photoKey").isNil());
  EXPECT_EQ(found[1]->valueForKey("appID"), Value("2"));

  // The rows are plain SQLite rows, one column per attribute.
  kit::Database db;
  ASSERT_TRUE(db.open(storePath(), kit::Database::OpenMode::ReadOnly).ok());
  kit::Statement st = db.prepare("SELECT appID, appName FROM KTLO_FunctionData ORDER BY Z_PK");
  ASSERT_TRUE(st.step());
  EXPECT_EQ(st.columnText("appName"), "考勤");
}

TEST(EntityStore, PredicatesMatchBoundValuesIncludingUnsavedChanges) {
  Store store = Store::inMemory(shippedModel());
  store.insert("1", "a");
  auto twin = store.insert("1", "b");
  store.insert("2", "a");
  store.insert("x' OR '1'='1", "c");
  ASSERT_FALSE(store.context->save());

  // Two objects share this appID and both are found, so the store does not treat it as a unique
  // key.
  EXPECT_EQ(store.fetch(Predicate::equal("appID", Value("1"))).size(), 2u);
  EXPECT_EQ(store.appIDs(Predicate::equal("appID", Value("1")).andEqual("appName", Value("b"))), (Ids{"1"}));
  // The && operator joins two predicates just as andEqual adds a condition: two objects are named
  // "a", but only one of them also has appID "2".
  EXPECT_EQ(store.appIDs(Predicate::equal("appName", Value("a")) && Predicate::equal("appID", Value("2"))), (Ids{"2"}));
  EXPECT_EQ(store.appIDs(Predicate::equal("appID", Value("x' OR '1'='1"))), (Ids{"x' OR '1'='1"}));
  // Placed into the SQL as text, this value would turn the condition true for all rows. As a bound
  // value it is compared literally and matches none.
  EXPECT_TRUE(store.fetch(Predicate::equal("appID", Value("' OR 1=1 --"))).empty());
  EXPECT_EQ(store.fetch(Predicate::equal("photoKey", Value())).size(), 4u);  // nil matches "no value"

  // Unsaved: a changed object is judged by its new value, a deleted one never matches.
  ASSERT_FALSE(twin->setValue_forKey(Value("2"), "appID"));
  EXPECT_EQ(store.fetch(Predicate::equal("appID", Value("1"))).size(), 1u);
  EXPECT_EQ(store.appIDs(Predicate::equal("appName", Value("b"))), (Ids{"2"}));
  for (const auto& o : store.fetch(Predicate::equal("appID", Value("2")))) store.context->deleteObject(o);
  EXPECT_TRUE(store.fetch(Predicate::equal("appID", Value("2"))).empty());
  store.insert("2", "new");
  // Both objects with appID "2" were deleted, so the "2" here is the new one, and it comes last
  // although its appID sorts before the quoted text.
  EXPECT_EQ(store.appIDs(), (Ids{"1", "x' OR '1'='1", "2"}));
}

TEST(EntityStore, FetchingTwiceAnswersTheSameObject) {
  Store store = Store::inMemory(shippedModel());
  store.insert("1");
  ASSERT_FALSE(store.context->save());
  auto first = store.fetch()[0];
  ASSERT_FALSE(first->setValue_forKey(Value("changed"), "appName"));
  auto second = store.fetch()[0];
  // This compares pointers. The context keeps one object per row, so the second fetch returns the
  // object already in use and does not overwrite its unsaved name with the stored one.
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->valueForKey("appName"), Value("changed"));
  EXPECT_EQ(first->objectID(), second->objectID());
}

TEST(EntityStore, RollbackDropsEveryChangeSinceTheLastSave) {
  Store store = Store::open(shippedModel(), storePath());
  auto kept = store.insert("1", "one");
  auto gone = store.insert("2", "two");
  ASSERT_FALSE(store.context->save());

  // One change of each kind is pending before the rollback: an update, a deletion and an
  // insertion.
  ASSERT_FALSE(kept->setValue_forKey(Value("renamed"), "appName"));
  store.context->deleteObject(gone);
  auto added = store.insert("3");
  EXPECT_TRUE(store.context->hasChanges());
  store.context->rollback();

  EXPECT_FALSE(store.context->hasChanges());
  // The rollback restores the objects the caller already holds. kept has its saved name again and
  // gone is no longer marked as deleted.
  EXPECT_EQ(kept->valueForKey("appName"), Value("one"));
  EXPECT_FALSE(gone->isDeleted());
  EXPECT_EQ(store.appIDs(), (Ids{"1", "2"}));
  // The rolled-back insertion left the context and takes no more changes.
  EXPECT_EQ(added->managedObjectContext(), nullptr);
  auto refused = added->setValue_forKey(Value("x"), "appName");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->code, StoreError::Code::ObjectNotInContext);
  // Nothing is pending any more, and a save with nothing to write succeeds.
  EXPECT_FALSE(store.context->save());

  // Read through a second store on the same file, the rows show that none of the dropped changes
  // had been written.
  Store again = Store::open(shippedModel(), storePath("KTLOAppLogic.sqlite"));
  EXPECT_EQ(again.appIDs(), (Ids{"1", "2"}));
}

TEST(EntityStore, CountsInsertedUpdatedAndDeletedObjects) {
  Store store = Store::inMemory(shippedModel());
  auto a = store.insert("a");
  auto b = store.insert("b");
  auto c = store.insert("c");
  ASSERT_FALSE(store.context->save());
  // The save has cleared all three counts, so the numbers below come from later changes alone.
  EXPECT_EQ(store.context->insertedObjectsCount() + store.context->updatedObjectsCount() +
                store.context->deletedObjectsCount(),
            0u);

  auto d = store.insert("d");
  store.insert("e");
  ASSERT_FALSE(a->setValue_forKey(Value("A"), "appName"));
  ASSERT_FALSE(a->setValue_forKey(Value("A2"), "appName"));  // still one updated object
  // Setting the value an object already has does not mark it as changed, so b stays out of the
  // updated count.
  ASSERT_FALSE(b->setValue_forKey(Value("b"), "appID"));     // the value it had: no change
  store.context->deleteObject(c);
  EXPECT_EQ(store.context->insertedObjectsCount(), 2u);
  EXPECT_EQ(store.context->updatedObjectsCount(), 1u);
  EXPECT_EQ(store.context->deletedObjectsCount(), 1u);
  EXPECT_TRUE(a->isUpdated());
  EXPECT_FALSE(b->hasChanges());

  store.context->deleteObject(d);  // an unsaved insertion just goes
  store.context->deleteObject(a);  // an updated object becomes a deletion
  // d leaves the insertions and e remains, which makes 1. a moves from the updates to the
  // deletions and joins c there, which makes 0 and 2.
  EXPECT_EQ(store.context->insertedObjectsCount(), 1u);
  EXPECT_EQ(store.context->updatedObjectsCount(), 0u);
  EXPECT_EQ(store.context->deletedObjectsCount(), 2u);

  ASSERT_FALSE(store.context->save());
  EXPECT_FALSE(store.context->hasChanges());
  EXPECT_EQ(store.appIDs(), (Ids{"b", "e"}));
  // After the save a deleted object belongs to no context, like an insertion that was rolled back.
  EXPECT_EQ(c->managedObjectContext(), nullptr);
}

TEST(EntityStore, NamesAndValuesOutsideTheModelAreRefused) {
  Store store = Store::inMemory(shippedModel());
  std::optional<StoreError> error;
  EXPECT_FALSE(store.context->insertNewObjectForEntityForName("Nope", &error));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, StoreError::Code::UnknownEntity);

  auto object = store.insert("1");
  // The attribute name is checked against the model, so text like this is refused as an unknown
  // attribute and does not reach the SQL.
  auto refused = object->setValue_forKey(Value("x"), "appID; DROP TABLE KTLO_FunctionData");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->code, StoreError::Code::UnknownAttribute);
  // A number is not converted to text for a text attribute. The refused call also leaves the
  // attribute as it was, which is nil here.
  refused = object->setValue_forKey(Value(12), "appName");  // a text attribute
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->code, StoreError::Code::InvalidValue);
  EXPECT_TRUE(object->valueForKey("appName").isNil());
  EXPECT_TRUE(object->valueForKey("nope").isNil());

  struct Case {
    const char* why;
    FetchRequest request;
    StoreError::Code code;
  };
  FetchRequest unknownEntity = FetchRequest::fetchRequestWithEntityName("Nope");
  FetchRequest unknownAttribute = FetchRequest::fetchRequestWithEntityName(kFunctionEntity);
  unknownAttribute.predicate = Predicate::equal("appId", Value("1"));  // names are exact
  FetchRequest wrongKind = FetchRequest::fetchRequestWithEntityName(kFunctionEntity);
  // The value in a predicate must have the attribute's type too. The number 1 against a text
  // attribute is an error and not merely a condition that matches nothing.
  wrongKind.predicate = Predicate::equal("appID", Value(1));
  FetchRequest unknownSort = FetchRequest::fetchRequestWithEntityName(kFunctionEntity);
  // SQLite would accept rowid as a column of an ordinary table, so this shows that sort keys are
  // checked against the model and not left to the database.
  unknownSort.sortDescriptors = {{"rowid", true}};
  for (const Case& c : std::vector<Case>{{"entity", unknownEntity, StoreError::Code::UnknownEntity},
                                         {"attribute", unknownAttribute, StoreError::Code::UnknownAttribute},
                                         {"kind", wrongKind, StoreError::Code::InvalidValue},
                                         {"sort", unknownSort, StoreError::Code::UnknownAttribute}}) {
    std::optional<StoreError> e;
    // A refused fetch returns an empty list, as does one without matches, so the error is what
    // tells the two apart.
    EXPECT_TRUE(store.context->executeFetchRequest_error(c.request, &e).empty()) << c.why;
    ASSERT_TRUE(e) << c.why;
    EXPECT_EQ(e->code, c.code) << c.why;
  }
  // The refused calls left nothing behind in the context, and the one good object still saves.
  ASSERT_FALSE(store.context->save());
  EXPECT_EQ(store.appIDs(), (Ids{"1"}));
}

TEST(EntityStore, SortDescriptorsOrderStablyWithNoValueFirst) {
  // Together these cover the four attribute types used in these tests, so sorting and storage are
  // tried for each.
  auto model = itemModel({{"name", Type::String}, {"rank", Type::Integer}, {"score", Type::Double},
                          {"blob", Type::Binary}});
  Store store = Store::inMemory(model);
  struct Row {
    const char* name;
    Value rank;
    Value score;
  };
  for (const Row& r : std::vector<Row>{{"b", Value(2), Value(1)},
                                       {"a", Value(1), Value(2.5)},
                                       {"c", Value(), Value(0.5)},
                                       {"d", Value(2), Value(-1)}}) {
    auto o = store.context->insertNewObjectForEntityForName("Item");
    ASSERT_FALSE(o->setValue_forKey(Value(r.name), "name"));
    ASSERT_FALSE(o->setValue_forKey(r.rank, "rank"));
    ASSERT_FALSE(o->setValue_forKey(r.score, "score"));  // integers widen to double
    // The blob is the first letter of the name as one byte, so sorting by blob must give the order
    // of the names.
    ASSERT_FALSE(o->setValue_forKey(Value(Bytes{static_cast<std::uint8_t>(r.name[0])}), "blob"));
  }
  ASSERT_FALSE(store.context->save());

  // Joins the names of the fetched objects into one string, so that each expected order can be
  // written as a short word.
  auto names = [&](std::vector<FetchRequest::SortDescriptor> sort, std::size_t limit = 0) {
    FetchRequest request = FetchRequest::fetchRequestWithEntityName("Item");
    request.sortDescriptors = std::move(sort);
    request.fetchLimit = limit;
    std::string out;
    for (const auto& o : store.context->executeFetchRequest_error(request)) out += o->valueForKey("name").asString();
    return out;
  };
  EXPECT_EQ(names({{"rank", true}}), "cabd");  // no value first, b before d as inserted
  // Descending order puts the missing rank last, but b still comes before d. Objects with equal
  // ranks keep their insertion order and are not reversed with the rest.
  EXPECT_EQ(names({{"rank", false}}), "bdac");
  // The second key decides the tie at rank 2, and descending by name puts d before b.
  EXPECT_EQ(names({{"rank", false}, {"name", false}}), "dbac");
  EXPECT_EQ(names({{"score", true}}), "dcba");
  // The limit applies after the sort. Cutting to the first two inserted objects before sorting
  // would give "ba" instead.
  EXPECT_EQ(names({{"name", false}}, 2), "dc");
  EXPECT_EQ(names({{"blob", true}}), "abcd");

  auto first = store.context->executeFetchRequest_error(FetchRequest::fetchRequestWithEntityName("Item"))[0];
  // The score of b was set as the integer 1 and is read back as the double 1.0, the type the model
  // gives it.
  EXPECT_TRUE(first->valueForKey("score").isDouble());
  EXPECT_EQ(first->valueForKey("score"), Value(1.0));
  EXPECT_EQ(first->valueForKey("blob"), Value(Bytes{'b'}));
}

TEST(EntityStore, LightweightMigrationAddsAttributesAndKeepsRows) {
  const fs::path path = storePath("items.sqlite");
  auto v1 = itemModel({{"name", Type::String}, {"legacy", Type::String}});
  {
    Store store = Store::open(v1, path);
    for (const char* name : {"first", "second"}) {
      auto o = store.context->insertNewObjectForEntityForName("Item");
      ASSERT_FALSE(o->setValue_forKey(Value(name), "name"));
      ASSERT_FALSE(o->setValue_forKey(Value("old"), "legacy"));
    }
    ASSERT_FALSE(store.context->save());
  }
  // Version 2 adds "memo" and an entity, and drops "legacy".
  auto v2 = itemModel({{"name", Type::String}, {"memo", Type::String}}, {EntityDescription("Tag", {{"label", Type::String}})});

  {  // without the migration options the store is refused and left as it was
    auto coordinator = std::make_shared<PersistentStoreCoordinator>(v2);
    // Called without options, so the difference between the models is reported and nothing is
    // converted.
    auto error = coordinator->addSQLiteStore(path);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, StoreError::Code::IncompatibleStore);
    EXPECT_FALSE(coordinator->hasStore());
    // Opening with the old model and no migration succeeds only if the refused attempt above left
    // the store as version 1.
    Store old = Store::open(v1, path, {});
    ASSERT_EQ(old.context->executeFetchRequest_error(FetchRequest::fetchRequestWithEntityName("Item")).size(), 2u);
  }

  Store store = Store::open(v2, path);
  auto items = store.context->executeFetchRequest_error(FetchRequest::fetchRequestWithEntityName("Item"));
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->valueForKey("name"), Value("first"));
  EXPECT_EQ(items[1]->valueForKey("name"), Value("second"));
  // Rows from before the migration have no value for the added attribute, and it can be set like
  // any other.
  EXPECT_TRUE(items[0]->valueForKey("memo").isNil());
  ASSERT_FALSE(items[0]->setValue_forKey(Value("note"), "memo"));
  // The entity that is new in version 2 can be saved right away, so the migration also made a
  // table for it.
  auto tag = store.context->insertNewObjectForEntityForName("Tag");
  ASSERT_TRUE(tag);
  ASSERT_FALSE(tag->setValue_forKey(Value("t"), "label"));
  ASSERT_FALSE(store.context->save());

  kit::Database db;
  ASSERT_TRUE(db.open(path, kit::Database::OpenMode::ReadOnly).ok());
  // Preparing the query fails because the column is gone from the table. The migration removes
  // what the new model no longer has.
  EXPECT_FALSE(db.prepare("SELECT legacy FROM Item").isValid());
  kit::Statement st = db.prepare("SELECT name, memo FROM Item ORDER BY Z_PK");
  ASSERT_TRUE(st.step());
  EXPECT_EQ(st.columnText("memo"), "note");
}

// Attributes that are added or dropped can be migrated automatically, but a changed type is
// refused even with the options set. The error names the attribute, and the file must still open
// under the old model with its text value "7".
TEST(EntityStore, AChangedAttributeTypeIsNotLightweight) {
  const fs::path path = storePath("typed.sqlite");
  {
    Store store = Store::open(itemModel({{"rank", Type::String}}), path);
    auto o = store.context->insertNewObjectForEntityForName("Item");
    ASSERT_FALSE(o->setValue_forKey(Value("7"), "rank"));
    ASSERT_FALSE(store.context->save());
  }
  auto coordinator = std::make_shared<PersistentStoreCoordinator>(itemModel({{"rank", Type::Integer}}));
  auto error = coordinator->addSQLiteStore(path, migrating());
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, StoreError::Code::MigrationFailed);
  EXPECT_NE(error->message.find("rank"), std::string::npos);

  Store old = Store::open(itemModel({{"rank", Type::String}}), path);
  auto rows = old.context->executeFetchRequest_error(FetchRequest::fetchRequestWithEntityName("Item"));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->valueForKey("rank"), Value("7"));
}

TEST(EntityStore, StoresThatCannotBeAddedReportWhy) {
  struct Case {
    const char* why;
    // A function and not a ready path, so each file is created just before its own case runs.
    std::function<fs::path()> prepare;
    StoreError::Code code;
  };
  const std::vector<Case> cases = {
      {"not a database",
       [] {
         fs::path p = storePath("text.sqlite");
         std::ofstream(p) << std::string(2048, 'x');
         return p;
       },
       StoreError::Code::CannotOpenStore},
      {"another program's database",
       [] {
         fs::path p = storePath("other.sqlite");
         // Declared inside the function, so the connection is closed before the path is returned
         // and the coordinator opens the file.
         kit::Database db;
         db.open(p);
         db.exec("CREATE TABLE KLALOG (ID INTEGER PRIMARY KEY AUTOINCREMENT, LOG TEXT)");
         return p;
       },
       StoreError::Code::IncompatibleStore},
      {"missing folder", [] { return kit::Sandbox::caches() / "no-such-folder" / "x.sqlite"; },
       StoreError::Code::CannotOpenStore},
  };
  for (const auto& c : cases) {
    const fs::path path = c.prepare();
    // The size is 0 where no file exists, which also skips the size check below for the missing
    // folder.
    const auto sizeBefore = fs::exists(path) ? fs::file_size(path) : 0;
    auto coordinator = std::make_shared<PersistentStoreCoordinator>(shippedModel());
    auto error = coordinator->addSQLiteStore(path, migrating());
    ASSERT_TRUE(error) << c.why;
    EXPECT_EQ(error->code, c.code) << c.why << ": " << error->description();
    EXPECT_FALSE(error->message.empty());
    EXPECT_FALSE(coordinator->hasStore());
    if (sizeBefore) {
      EXPECT_EQ(fs::file_size(path), sizeBefore) << c.why;
    }

    // A context over it works but has nowhere to save.
    ManagedObjectContext context(coordinator);
    // The entity is looked up in the model, which the coordinator has even without a store, so
    // inserting works and the missing store shows only on save.
    ASSERT_TRUE(context.insertNewObjectForEntityForName(kFunctionEntity));
    auto saveError = context.save();
    ASSERT_TRUE(saveError);
    EXPECT_EQ(saveError->code, StoreError::Code::NoStore);
  }
  kit::Database other;
  ASSERT_TRUE(other.open(storePath("other.sqlite")).ok());
  // The table made by the other program is still there, so the refused store was not converted or
  // emptied.
  EXPECT_TRUE(other.prepare("SELECT LOG FROM KLALOG").isValid());

  auto coordinator = std::make_shared<PersistentStoreCoordinator>(shippedModel());
  ASSERT_FALSE(coordinator->addInMemoryStore());
  // A coordinator takes one store, and a second one is refused even when the first is in memory
  // and this one is a file.
  auto twice = coordinator->addSQLiteStore(storePath());
  ASSERT_TRUE(twice);
  EXPECT_EQ(twice->code, StoreError::Code::StoreAlreadyAdded);
}

TEST(EntityStore, AFailedSaveKeepsTheStoreAndTheContextsChanges) {
  const fs::path path = storePath();
  Store store = Store::open(shippedModel(), path);
  store.insert("1");
  ASSERT_FALSE(store.context->save());
  auto pending = store.insert("2");

  // Someone takes the table away behind the store's back.
  kit::Database intruder;
  // A second connection to the same file while the store has it open. Renaming the table makes the
  // next save fail inside SQLite, after the context has accepted the change.
  ASSERT_TRUE(intruder.open(path).ok());
  ASSERT_TRUE(intruder.exec("ALTER TABLE KTLO_FunctionData RENAME TO Elsewhere").ok());

  auto error = store.context->save();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, StoreError::Code::SaveFailed);
  EXPECT_NE(error->message.find("no such table"), std::string::npos) << error->message;
  EXPECT_TRUE(store.context->hasChanges());
  EXPECT_EQ(store.context->insertedObjectsCount(), 1u);
  // The id becomes permanent only with a successful save, so the object still counts as a pending
  // insertion.
  EXPECT_TRUE(pending->objectID().isTemporaryID());

  ASSERT_TRUE(intruder.exec("ALTER TABLE Elsewhere RENAME TO KTLO_FunctionData").ok());
  // The same pending change is saved again without being made anew. The list below has "2" just
  // once, so the failed attempt left no partial row.
  ASSERT_FALSE(store.context->save());
  EXPECT_EQ(store.appIDs(), (Ids{"1", "2"}));
}

TEST(EntityStore, InMemoryStoresAreSeparateAndWriteNoFile) {
  Store one = Store::inMemory(shippedModel());
  Store two = Store::inMemory(shippedModel());
  one.insert("only in one");
  ASSERT_FALSE(one.context->save());
  EXPECT_EQ(one.appIDs(), (Ids{"only in one"}));
  EXPECT_TRUE(two.appIDs().empty());
  EXPECT_TRUE(one.coordinator->storePath().empty());
  // This relies on the caches folder being empty when the test starts. A store file left there by
  // something else would fail the check.
  EXPECT_TRUE(fs::is_empty(kit::Sandbox::caches()));
}

TEST(EntityStore, ObjectsOutlivingTheirContextKeepTheirValues) {
  std::shared_ptr<ManagedObject> survivor;
  {
    Store store = Store::inMemory(shippedModel());
    // The object is held beyond the block, while the coordinator and the context are both
    // destroyed at its end.
    survivor = store.insert("1", "kept");
    ASSERT_FALSE(store.context->save());
  }
  // The object does not keep its context alive and reports null once the context is gone. Its
  // values remain readable, but a change is refused because there is no context left to track it.
  EXPECT_EQ(survivor->managedObjectContext(), nullptr);
  EXPECT_EQ(survivor->valueForKey("appName"), Value("kept"));
  auto refused = survivor->setValue_forKey(Value("x"), "appName");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->code, StoreError::Code::ObjectNotInContext);
}
