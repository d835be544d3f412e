/*
 * Checks tweens, sequences, shakes and animators by stepping the fixture's world and reading the
 * pose that results. Durations are chosen against the 0.02 s frame, so a number of Frames lands on
 * a known fraction of a motion and the expected pose can be worked out by hand. Callbacks report
 * through Note, and Notes empties the journal as it returns it, so an expectation covers only what
 * came since the last one.
 */
#include "engine/engine_test.h"
#include "engine/motion/animator.h"
#include "engine/time.h"

namespace trellway {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MotionTest : public EngineTest {
 protected:
  Object* object = Object::Create("Object");
};

TEST_F(MotionTest, EveryEaseIsUnbrokenAndItsTweenEndsExactlyOnTarget) {
  const Vec3 target{0.1, 1e6 / 3, -7.7};
  // The loop ends at InOutBounce, so that has to stay the last enumerator: an ease added after it
  // would go untested.
  for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
    const auto ease = static_cast<Ease>(index);
    for (int step = 0; step < 1000; ++step) {
      // Samples a thousandth apart may differ by 0.05, which lets a steep ease pass but catches a
      // jump.
      ASSERT_NEAR(Eased(ease, step / 1000.0), Eased(ease, (step + 1) / 1000.0), 0.05) << index << " at " << step;
    }
    object->SetLocalPosition({5.3, -1.9, 0});
    // 0.13 s is not a whole number of frames: after six (0.12 s) the tween still plays, and the
    // seventh oversteps to 0.14 s. The target must then be met exactly, hence the plain equality.
    const Tween tween = Tween::LocalMove(object, target, 0.13).SetEase(ease);
    Frames(6);
    EXPECT_TRUE(tween.IsPlaying());
    Frames();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(object->LocalPosition(), target) << index;
  }
}

TEST_F(MotionTest, ATweenReadsItsStartAfterTheDelayAndEasesOutByDefault) {
  Tween::LocalMoveX(object, 200, 0.2).SetDelay(0.1);
  // Moved after the tween was made but before its delay ran out. Ten frames are 0.1 s of delay and
  // half of the 0.2 s move; easing out gives 1 - 0.5 * 0.5 = 0.75 of the way from 100 to 200,
  // which is 175. A start read at creation would give 150.
  object->SetLocalPosition({100, 0, 0});
  Frames(10);
  EXPECT_NEAR(object->LocalPosition().x, 175, 1e-6);
}

TEST_F(MotionTest, ASequencePlaysItsPartsInOrderWithTheirLoops) {
  // The joined scale outlasts the move, so the callback waits for 0.2 s and sees both at their
  // ends. The yoyo goes out until 0.3 s (frame 15, x = 30) and is back at 0.4 s (frame 20, x =
  // 10).
  Tween::Sequence(object)
      .Append(Tween::LocalMoveX(object, 10, 0.1))
      .Join(Tween::Scale(object, 2, 0.2))
      .AppendCallback(object, [this] { Note(fmt::format("{} {}", object->LocalPosition().x, object->LocalScale().x)); })
      .Append(Tween::LocalMoveX(object, 30, 0.1).SetLoops(2, LoopType::Yoyo))
      .OnComplete(object, [] { Note("done"); });
  Frames(15);
  EXPECT_NEAR(object->LocalPosition().x, 30, 1e-6);
  Frames(5);
  EXPECT_EQ(object->LocalPosition().x, 10);
  EXPECT_THAT(Notes(), ElementsAre("10 2", "done"));
}

TEST_F(MotionTest, ALoopingSequenceStartsOverEachPass) {
  Tween::Sequence(object)
      .Append(Tween::LocalMoveX(object, 10, 0.1).SetEase(Ease::Linear))
      .AppendCallback(object, [] { Note("pass"); })
      .AppendInterval(0.1)
      .SetLoops(Tween::kForever);
  // A pass lasts 0.2 s with its callback halfway, at 0.1 s and 0.3 s. At 0.44 s the third pass is
  // 0.04 s into its move from 0 to 10, so x is 4 and its callback is still to come.
  Frames(22);
  EXPECT_THAT(Notes(), ElementsAre("pass", "pass"));
  EXPECT_NEAR(object->LocalPosition().x, 4, 1e-6);
}

TEST_F(MotionTest, TurnsGoTheShortWayUnlessAskedOtherwise) {
  Tween::Rotate(object, 350, 0.2).SetEase(Ease::Linear);
  Object* wheel = Object::Create("Wheel");
  Tween::RotateBeyond360(wheel, 3735, 0.2).SetEase(Ease::Linear);
  // Half the time. The short way from 0 to 350 is 10 degrees backwards, so the object stands at
  // -5, read as 355; the wheel's angle is not wrapped.
  Frames(5);
  EXPECT_NEAR(object->LocalRotation(), 355, 1e-6);
  EXPECT_NEAR(wheel->LocalRotation(), 3735 / 2.0, 1e-6);
}

TEST_F(MotionTest, OverlappingShakesAndAMoveBetweenThemLeaveNoDrift) {
  Tween::ShakePosition(object, 0.5, 10);
  Frames(4);
  // Shows that the shake does displace the object, without which the last check would prove
  // nothing.
  EXPECT_NE(object->Position(), Vec3{});
  const Tween punch = Tween::PunchPosition(object, {0, 9}, 2);
  Frames(4);
  object->SetPosition({50, 60, 0});
  // The first shake, 0.5 s long, ends by itself in these frames, while the 2 s punch has to be
  // killed. Both ways of ending must take their offset off again and leave the position set in
  // between, to the last bit.
  Frames(30);
  punch.Kill();
  EXPECT_EQ(object->Position(), Vec3(50, 60, 0));
}

TEST_F(MotionTest, ATweenDiesWithItsObjectAndItsCallbackWithItsOwner) {
  Component* owner = Host();
  Tween::Scale(object, 2, 0.1).OnComplete(owner, [] { Note("orphan"); });
  Tween::Scale(owner->Owner(), 2, 0.1).OnComplete(object, [] { Note("dead tween"); });
  // Takes the first tween's callback owner and the second tween's target. The first tween still
  // finishes, silently; the second never completes, although the owner of its callback lives.
  Destroy(owner->Owner());
  Frames(10);
  EXPECT_THAT(Notes(), IsEmpty());
  EXPECT_EQ(object->LocalScale(), Vec2(2));
}

TEST_F(MotionTest, AnAnimatorFollowsTriggersAndFlagsAndPutsBackWhatItMoved) {
  Object* body = object->AddChild("Body", {0, 5});
  auto* animator = object->Add<Animator>();
  animator->AddState("Idle");
  animator->AddState("Hop").Track(body, Animated::Y, {{0, 0}, {0.2, 20, Ease::Linear}}).Then("Idle").At(0.1, [] {
    Note("event");
  });
  animator->AddState("Glow").Track(body, Animated::Scale, {{0, 2}, {0.1, 3}}).Loop();
  animator->AddTrigger("hop", "Hop");
  animator->AddFlag("hint", "Glow", "Idle");

  animator->SetTrigger("hop");
  Frames(5);
  // The track replaces the rest value of 5 instead of adding to it: halfway from 0 to 20 is 10,
  // not 15.
  EXPECT_NEAR(body->LocalPosition().y, 10, 1e-6);
  Frames(5);
  EXPECT_TRUE(animator->IsIn("Idle"));
  EXPECT_EQ(body->LocalPosition().y, 5);
  EXPECT_THAT(Notes(), ElementsAre("event"));

  animator->SetBool("hint", true);
  Frames(32);
  EXPECT_GE(body->LocalScale().x, 2);
  // No frame is stepped between these calls and the check, so switching the object off and on must
  // itself restore the scale.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(body->LocalScale(), Vec2(1));
}

TEST_F(MotionTest, ACrossFadeEasesFromThePoseShownIntoTheNextState) {
  Object* body = object->AddChild("Body");
  auto* animator = object->Add<Animator>();
  animator->AddState("Idle");
  animator->AddState("Swell").Track(body, Animated::Scale, {{0, 1}, {0.1, 3}}).Loop();
  animator->AddState("Rise").Track(body, Animated::Y, {{0, 10}, {1, 10}});
  // Starts 0.1 s into the state, at its last key, and shows that pose without waiting for a frame.
  animator->Play("Swell", 0.1);
  ASSERT_EQ(body->LocalScale(), Vec2(3));

  // Into a state that does not move it: from the pose shown to the rest pose, over the fade's time.
  animator->CrossFade("Idle", 0.2);
  EXPECT_EQ(body->LocalScale(), Vec2(3));
  Frames(5);
  // Half of the fade: midway between the shown 3 and the rest scale 1.
  EXPECT_NEAR(body->LocalScale().x, 2, 1e-6);
  Frames(6);
  EXPECT_EQ(body->LocalScale(), Vec2(1));

  // Into one that does: towards its own pose.
  animator->CrossFade("Rise", 0.2);
  EXPECT_EQ(body->LocalPosition().y, 0);
  Frames(5);
  EXPECT_NEAR(body->LocalPosition().y, 5, 1e-6);
  Frames(6);
  EXPECT_EQ(body->LocalPosition().y, 10);
  // A state that was never added is counted as a failure, which TearDown compares with
  // expectedFailures.
  animator->CrossFade("Nowhere", 0.2);
  expectedFailures = 1;
}

// An idle motion keeps its pose between idle steps, and on each shows where its time has come to, as one posed every
// frame would; all idle motions step on the same frames.
TEST_F(MotionTest, AnIdleMotionTakesANewPoseOnIdleStepsOnly) {
  Object* idle = object->AddChild("Idle");
  Object* busy = object->AddChild("Busy");
  for (Object* body : {idle, busy}) {
    AnimatorState& swell = body->Add<Animator>()->AddState("Swell").Track(body, Animated::Scale, {{0, 1}, {1, 2}});
    swell.Loop();
    if (body == idle) swell.Idle();
  }
  int changes = 0;
  // 20 frames are 0.4 s of a swell 1 s long, so the scale grows throughout and does not wrap. The
  // idle body, holding an older pose between steps, is therefore strictly smaller than the busy
  // one.
  for (int frame = 0; frame < 20; ++frame) {
    const double before = idle->LocalScale().x;
    Frames();
    changes += idle->LocalScale().x != before ? 1 : 0;
    if (Time::IsIdleStep()) {
      EXPECT_EQ(idle->LocalScale(), busy->LocalScale()) << "frame " << frame;
    } else {
      EXPECT_LT(idle->LocalScale().x, busy->LocalScale().x) << "frame " << frame;
    }
  }
  EXPECT_EQ(changes, 20 / Time::kFramesAnIdleStep);
}

}  // namespace
}  // namespace trellway
