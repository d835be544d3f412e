/*
 * Checks the life of objects and components: waking, updating, destruction, handles, events,
 * placement, singletons and pooling. Probe components write the engine's calls to the journal, and
 * the order of its entries is what the tests compare. Much of the behaviour has to show at once,
 * so where Frames is called matters: it separates what a call does itself from what waits for the
 * next step.
 */
#include "engine/engine_test.h"

namespace trellway {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ObjectTest = EngineTest;

TEST_F(ObjectTest, AllOfATemplateWakesBeforeAnyOfItStarts) {
  Object* scene = Instantiate({"Scene", [](Object* root) {
                                 root->Add<Probe>();
                                 root->AddChild("Shown")->Add<Probe>();
                                 // Switched off while the template is still being built, so it is
                                 // never woken, and for that reason hears nothing when the scene
                                 // is destroyed either.
                                 root->AddChild("Hidden")->Add<Probe>()->Owner()->SetActive(false);
                                 EXPECT_THAT(Notes(), IsEmpty());
                               }});
  EXPECT_THAT(Notes(), ElementsAre("Scene.Awake", "Scene.OnEnable", "Shown.Awake", "Shown.OnEnable"));
  // Two frames, to show that Start comes once and not on each of them.
  Frames(2);
  EXPECT_THAT(Notes(), ElementsAre("Scene.Start", "Shown.Start"));

  Destroy(scene);
  // The second call must add nothing to the journal. No frame is stepped, so OnDisable and
  // OnDestroy have to come from within Destroy.
  Destroy(scene);
  EXPECT_THAT(Notes(), ElementsAre("Scene.OnDisable", "Scene.OnDestroy", "Shown.OnDisable", "Shown.OnDestroy"));
}

// Notes its name on both updates, so that the journal shows the order across components. The order
// value is fixed at construction.
class Updater : public Component {
 public:
  Updater(std::string name, int order) : name(std::move(name)), order(order) {}
  void Update() override { Note(name); }
  void LateUpdate() override { Note("late " + name); }
  int ExecutionOrder() const override { return order; }

 private:
  std::string name;
  int order;
};

TEST_F(ObjectTest, UpdatesGoByExecutionOrderThenCreationAlsoAfterAPause) {
  Object* object = Object::Create("Object");
  auto* first = object->Add<Updater>("a", 0);
  object->Add<Updater>("b", 0);
  object->Add<Updater>("early", -1);
  Frames();
  EXPECT_THAT(Notes(), ElementsAre("early", "a", "b", "late early", "late a", "late b"));
  first->SetEnabled(false);
  Frames();
  EXPECT_THAT(Notes(), ElementsAre("early", "b", "late early", "late b"));
  // Switched on, off and on between two frames, the component must still be updated once, and in
  // its old place before "b".
  first->SetEnabled(true);
  first->SetEnabled(false);
  first->SetEnabled(true);
  Frames();
  EXPECT_THAT(Notes(), ElementsAre("early", "a", "b", "late early", "late a", "late b"));
}

class Dialog : public Component {
 public:
  void Close() {
    Destroy(Owner());
    // Reads the owner and a member after the destruction was asked for, which works only because
    // the memory stays until the frame ends. The long text makes a read of freed memory easier to
    // notice.
    Note(Owner()->Name() + " " + answer);
  }

  std::string answer = "answers with a text that lives on the heap";
};

TEST_F(ObjectTest, ADestroyedObjectIsNullToHandlesButUsableUntilTheFrameEnds) {
  const Ref<Dialog> dialog = Object::Create("Dialog")->Add<Dialog>();
  const Owned<> callback{dialog, [] { Note("callback"); }};
  dialog->Close();
  // The callback is tied to the dialog, so calling it now does nothing.
  callback();
  EXPECT_THAT(Notes(), ElementsAre("Dialog answers with a text that lives on the heap"));
  EXPECT_FALSE(dialog);
  EXPECT_THROW(dialog->Close(), std::logic_error);

  Frames();
  // A new component of the same type may get the old one's memory; the old handle must stay null
  // all the same.
  Object::Create("Successor")->Add<Dialog>();
  EXPECT_FALSE(dialog);
}

TEST_F(ObjectTest, AnEventReachesTheListenersItHadWhenItWasRaised) {
  Event<> event;
  Component* first = Host();
  Component* second = Host();
  // The first listener changes the list while it is being called: the removed second one is still
  // reached in this round, and the added one is not.
  event.Add(first, [&] {
    event.Remove(second);
    event.Add(first, [] { Note("added"); });
  });
  event.Add(second, [] { Note("second"); });
  event.Invoke();
  EXPECT_THAT(Notes(), ElementsAre("second"));
}

TEST_F(ObjectTest, AnObjectRestsExactlyUnderAScaledAndTurnedParent) {
  Object* board = Object::Create("Board");
  Object* cell = board->AddChild("Cell", {204, -136});
  Object* chip = Object::Create("Chip");
  board->SetPosition({1234.5, -6789.25, 3});
  board->SetLocalScale(0.7);
  board->SetLocalRotation(37);

  chip->SetPosition(cell->Position());
  // Changing the parent keeps the place, angle and scale in the world, so under a board scaled by
  // 0.7 and turned by 37 degrees the chip still has rotation 0 and scale 1.
  chip->SetParent(cell);
  EXPECT_TRUE(SamePlace(chip->LocalPosition(), Vec3{}));
  EXPECT_NEAR(chip->Rotation(), 0, 1e-9);
  EXPECT_NEAR(chip->WorldScale().x, 1, 1e-9);

  // A thousand quarter turns, each with a change of parent, so that a rounding error that builds
  // up would show. The last turn is odd and leaves the chip under the cell.
  for (int turn = 0; turn < 1000; ++turn) {
    board->SetLocalRotation(board->LocalRotation() + 90);
    chip->SetParent(turn % 2 == 0 ? board : cell);
  }
  EXPECT_TRUE(SamePlace(chip->Position(), cell->Position()));
}

TEST_F(ObjectTest, AnchoredRectanglesFollowTheirParent) {
  Object* panel = Object::Create("Panel")->SetSize({400, 200});
  Object* corner = panel->AddChild("Corner", {-10, -20})->SetAnchor(anchor::kTopRight);
  Object* inner = panel->AddChild("Inner")->Stretch(10);
  // With its pivot in the middle, the panel's top right corner is at (200, 100); the offset (-10,
  // -20) gives (190, 80).
  EXPECT_EQ(corner->Position(), Vec3(190, 80, 0));
  // The pivot puts the bottom left corner at the origin, so the top right one is at (600, 100).
  // The stretched child loses 10 on each side: 580 by 80, centred at (300, 50).
  panel->SetSize({600, 100})->SetPivot(anchor::kBottomLeft);
  EXPECT_EQ(corner->Position(), Vec3(590, 80, 0));
  EXPECT_EQ(inner->Size(), Vec2(580, 80));
  EXPECT_EQ(inner->Position(), Vec3(300, 50, 0));
}

class Manager : public MonoSingleton<Manager> {};

TEST_F(ObjectTest, ASingletonIsMadeOnceAndAgainAfterItsDeath) {
  const Ref<Manager> first = Manager::Instance();
  EXPECT_EQ(Manager::Instance(), first);
  // An instance added by hand takes over from the first. Once it is destroyed the first one serves
  // again, and only when that is gone too is a new one made.
  auto* second = Object::Create("Second")->Add<Manager>();
  EXPECT_EQ(Manager::Instance(), second);
  Destroy(second->Owner());
  EXPECT_EQ(Manager::Instance(), first);
  Destroy(first->Owner());
  EXPECT_TRUE(Manager::Instance()->IsAlive());
}

TEST_F(ObjectTest, APooledObjectHearsOfEachLifeOnceAndHandlesKnowTheirLife) {
  // Prewarming builds the object without waking it, so Awake comes with the first spawn.
  pool->Prewarm("Probed", 1);
  EXPECT_THAT(Notes(), IsEmpty());
  const Ref<Object> firstLife = pool->Spawn("Probed");
  EXPECT_TRUE(firstLife.SameLife());
  pool->Despawn(firstLife);
  pool->Despawn(firstLife);
  EXPECT_THAT(Notes(), ElementsAre("Probed.Awake", "Probed.OnEnable", "Probed.OnSpawned", "Probed.OnDespawned",
                                   "Probed.OnDisable"));

  const Ref<Object> secondLife = pool->Spawn("Probed");
  // Both handles point to the same reused object and compare equal; only SameLife tells the lives
  // apart.
  EXPECT_EQ(secondLife, firstLife);
  EXPECT_FALSE(firstLife.SameLife());
  EXPECT_TRUE(secondLife.SameLife());
}

TEST_F(ObjectTest, NothingFromAnEarlierLifeReachesTheNext) {
  Object* object = pool->Spawn("Quiet");
  Object* attached = pool->Spawn("Probed", object);
  object->SetLocalScale(3);
  Tween::Move(object, {100, 0, 0}, 0.1);
  // Leaves a delayed despawn and a running tween behind, both due after 0.1 s. The ten frames
  // stepped in the next life cover 0.2 s, so either would show if it survived.
  pool->Despawn(object, 0.1);
  pool->Despawn(object);
  // Despawning an object also despawns pooled objects attached to it.
  EXPECT_FALSE(pool->IsSpawned(attached));

  ASSERT_EQ(pool->Spawn("Quiet"), object);
  Frames(10);
  EXPECT_TRUE(pool->IsSpawned(object));
  EXPECT_EQ(object->Position(), Vec3{});
  EXPECT_EQ(object->LocalScale(), Vec2(1));
  EXPECT_EQ(object->ChildCount(), 0);
}

TEST_F(ObjectTest, APoolForgetsWhatWasDestroyed) {
  Object* resting = pool->Spawn("Quiet");
  // One object is destroyed while spawned and the other while resting in the pool. Neither may be
  // listed or handed out again.
  Destroy(pool->Spawn("Quiet"));
  pool->Despawn(resting);
  Destroy(resting);
  Frames();
  EXPECT_THAT(pool->Spawned(), IsEmpty());
  EXPECT_TRUE(pool->Spawn("Quiet")->IsActive());
}

}  // namespace
}  // namespace trellway
