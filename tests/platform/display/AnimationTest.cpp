/*
 * Checks tweens and the juggler that advances them, then movie clips and particle systems drawn by
 * a real engine. Time moves just by the seconds given to advanceTime, so values halfway through an
 * animation can be worked out and compared. The tween tests need no engine, while the later ones
 * add their objects to the engine's display list and check pixels and whether a new frame is due.
 */
#include "DisplayFixture.h"
#include "platform/codecs/XmlElement.h"
#include "platform/display/MovieClip.h"
#include "platform/display/ParticleSystem.h"

namespace platform {
namespace {

struct TweenTest : testing::Test {
    // The local pointer ends with this method, so the returned reference is good just as long as
    // the juggler holds the tween. Finish setting it up before time is advanced.
    Tween& run(double seconds, Easing easing = Easing::LINEAR) {
        const auto tween = std::make_shared<Tween>(*target, seconds, easing);
        juggler.add(tween);
        return *tween;
    }

    std::shared_ptr<Sprite> target = std::make_shared<Sprite>();
    Juggler juggler;
    std::string log;
};

TEST_F(TweenTest, EachEasingHasItsCurveAndEndsExactly) {
    // Both curves are cubic: halfway, easing in has covered 0.5 * 0.5 * 0.5 = 0.125 of the 100,
    // and easing out the remaining 0.875.
    for (const auto& [easing, halfway] :
         {std::pair{Easing::LINEAR, 50.0}, {Easing::EASE_IN, 12.5}, {Easing::EASE_OUT, 87.5}}) {
        target->setX(0);
        run(1, easing).moveTo(100, 0.3);
        juggler.advanceTime(0.5);
        EXPECT_DOUBLE_EQ(target->x(), halfway);
        // Fifteen steps of a thirtieth may add up to slightly less or more than half a second, yet
        // the tween must end, and exactly on its target.
        for (int frame = 0; frame < 15; ++frame)
            juggler.advanceTime(1.0 / 30);
        EXPECT_EQ(target->position(), (Point{100, 0.3}));
        EXPECT_TRUE(juggler.isEmpty());
    }
}

TEST_F(TweenTest, StartValuesAreTakenWhenTheDelayEnds) {
    run(1).fadeTo(0).setDelay(1).onComplete([&] { log += "end"; });
    juggler.advanceTime(0.75);
    // Set during the delay, this becomes the start value. At 1.5 seconds the tween is half done,
    // so alpha is halfway from 0.5 to 0, at 0.25.
    target->setAlpha(0.5);
    EXPECT_EQ(log, "");
    juggler.advanceTime(0.75);
    EXPECT_EQ(target->alpha(), 0.25);
    juggler.advanceTime(5);
    // Time that passes after the end must not call the callback a second time.
    juggler.advanceTime(5);
    EXPECT_EQ(log, "end");
}

TEST_F(TweenTest, RepeatsCarryTheLeftOverTime) {
    run(1).rotateTo(100).setRepeatCount(Tween::FOREVER);
    run(1).scaleTo(2).setRepeatCount(3);
    juggler.advanceTime(2.25);
    // 2.25 seconds are two full runs and a quarter of the third, so the scale is a quarter of the
    // way from 1 to 2. Dropping the rest at a repeat would show 1 here.
    EXPECT_EQ(target->scaleX(), 1.25);
    juggler.advanceTime(1.25);
    EXPECT_EQ(target->scaleY(), 2);
    // At 3.5 seconds the endless tween is halfway through its fourth run, while the one with three
    // runs has stopped at its end value.
    EXPECT_EQ(target->rotation(), 50);
    juggler.removeTweens(*target);
    EXPECT_TRUE(juggler.isEmpty());
}

TEST_F(TweenTest, CallbacksMayPurgeAndAddDuringAFrame) {
    run(0).onComplete([&] {
        // The purge comes in the middle of a frame, so the second tween must not finish in it,
        // though its time is up. The tween added here gets no time from that frame either, which
        // is why x is still 0 after it.
        juggler.purge();
        run(1).moveTo(10, 0);
    });
    run(1).onComplete([&] { log += "purged"; });
    juggler.advanceTime(1);
    EXPECT_EQ(target->x(), 0);
    juggler.advanceTime(1);
    EXPECT_EQ(target->x(), 10);
    EXPECT_EQ(log, "");
}

TEST_F(TweenTest, ATweenWhoseTargetIsGoneRunsOutInSilence) {
    // Disposes the target and drops the fixture's pointer to it, while three other tweens still
    // refer to it.
    run(1).moveTo(5, 5).onComplete([&] { std::exchange(target, nullptr)->dispose(); });
    run(2).moveTo(9, 9).onComplete([&] { log += "too late"; });
    run(2).rotateTo(1).setRepeatCount(Tween::FOREVER);
    run(1).fadeTo(0).setDelay(1.25).onComplete([&] { log += "too late"; });
    juggler.advanceTime(1);
    EXPECT_FALSE(juggler.isEmpty());
    // 2.5 seconds in total is past the end of the delayed tween, at 1.25 + 1. Even the endless one
    // has to go, as its target no longer exists.
    juggler.advanceTime(1.5);
    EXPECT_TRUE(juggler.isEmpty());
    EXPECT_EQ(log, "");
}

using AnimationTest = DisplayFixture;

TEST_F(AnimationTest, AMovieClipLoopsAndNeedsAFrameOnlyForANewPicture) {
    // Four frames a second give 0.25 seconds to a picture: 0.3 and 0.4 both show the second, and
    // 0.6 is back at the first.
    const auto clip = root().add<MovieClip>(std::vector{plain(4, 4, RED), plain(4, 4, GREEN)}, 4);
    engine->juggler().add(clip);
    engine->advanceTime(0.3);
    EXPECT_TRUE(shows(1, 1, GREEN));
    engine->advanceTime(0.1);
    EXPECT_FALSE(engine->needsRender());
    engine->advanceTime(0.2);
    EXPECT_TRUE(shows(1, 1, RED));
    clip->dispose();
    EXPECT_TRUE(engine->juggler().isEmpty());
}

TEST_F(AnimationTest, ParticlesFlyAddUpAndBurnOut) {
    engine->stage()->setColor(BLUE);
    const auto sparks = root().add<ParticleSystem>(XmlElement::parse(R"(<particleEmitterConfig>
        <maxParticles value="64"/><particleLifeSpan value="1"/><speed value="100"/><angle value="0"/>
        <startParticleSize value="10"/><finishParticleSize value="10"/><blendFuncDestination value="1"/>
        <startColor red="1" alpha="1"/><finishColor red="1" alpha="1"/></particleEmitterConfig>)"),
                                                   plain(4, 4, WHITE));
    sparks->setPosition(0, 50);
    engine->juggler().add(sparks);
    // Being in the juggler is not enough; particles appear after start().
    engine->advanceTime(1);
    EXPECT_EQ(sparks->numParticles(), 0);

    sparks->start(0.25);
    engine->advanceTime(0.75);
    // 64 particles with a life of one second make 64 a second, and so 16 in a quarter of a second.
    EXPECT_EQ(sparks->numParticles(), 16);
    EXPECT_TRUE(shows(40, 50, BLUE));
    // The particles are now 0.5 to 0.75 seconds old and have flown 50 to 75 pixels. With a size of
    // 10 they cover 45 to 80, where the red is added to the blue behind.
    EXPECT_TRUE(shows(60, 50, 0xFF00FF));
    EXPECT_TRUE(shows(85, 50, BLUE));
    EXPECT_EQ(drawCalls(), 1);

    // At 1.25 seconds the last particle dies. Its disappearance still needs one frame, and after
    // that nothing changes.
    engine->advanceTime(0.5);
    EXPECT_TRUE(engine->needsRender());
    EXPECT_TRUE(shows(100, 50, BLUE));
    engine->advanceTime(0.5);
    EXPECT_FALSE(engine->needsRender());
}

TEST_F(AnimationTest, AParticleCanPointTheWayItFlies) {
    engine->stage()->setColor(BLUE);
    const auto sparks = root().add<ParticleSystem>(XmlElement::parse(R"(<particleEmitterConfig>
        <maxParticles value="8"/><particleLifeSpan value="1"/><speed value="4"/><angle value="90"/>
        <startParticleSize value="40"/><finishParticleSize value="40"/><alignToFlight value="1"/>
        <startColor red="1" alpha="1"/><finishColor red="1" alpha="1"/></particleEmitterConfig>)"),
                                                   plain(8, 1, WHITE));
    sparks->setPosition(50, 50);
    sparks->start(0.25);
    // At speed 4 the particles have moved 2 pixels at most, so the samples test their direction.
    // The strip from the 8 by 1 texture has turned upright: 15 below the emitter it is red, 15 to
    // the right it is not.
    sparks->advanceTime(0.5);
    EXPECT_TRUE(shows(50, 65, 0xFF0000));
    EXPECT_TRUE(shows(65, 51, BLUE));
}

TEST(ParticleConfigTest, SettingsThatMakeNoSenseAreRefused) {
    // The reasons differ: a missing life span, an absurd number of particles, a word in place of a
    // number, and an emitter type that is not accepted.
    for (const std::string settings : {
             R"(<maxParticles value="10"/>)",
             R"(<maxParticles value="1e12"/><particleLifeSpan value="1"/>)",
             R"(<maxParticles value="10"/><particleLifeSpan value="1"/><speed value="fast"/>)",
             R"(<maxParticles value="10"/><particleLifeSpan value="1"/><emitterType value="1"/>)",
         }) {
        const auto xml = XmlElement::parse("<particleEmitterConfig>" + settings + "</particleEmitterConfig>");
        EXPECT_ANY_THROW(ParticleConfig::fromXml(xml)) << settings;
    }
}

} // namespace
} // namespace platform
