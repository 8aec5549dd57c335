// Sample times in a model with a child deviant: transactions on the root and
// on the child, one committed, one aborted, one undone, and what each
// deviant sees after every step.
#include "demo_sampletime.h"

#include <cstdio>
#include <vector>

#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/Transaction.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"

namespace demo {

namespace {

namespace vlc = ::Veltrane::metamodel::vlcomponent;

struct Scene {
    Q5X::Model model;
    Q5X::Deviant root;
    Q5X::Deviant child;
    std::vector<vlc::SampleTime> times;
};

void showDeviant(char const* name, Q5X::Deviant d, std::vector<vlc::SampleTime> const& times)
{
    std::printf("  %-5s", name);
    for (vlc::SampleTime const& s : times)
        std::printf("  #%d %s %g", s->getId().value(), s->getMode(d).toString().c_str(), s->getPeriod(d).value());
    std::printf("\n");
}

void show(char const* step, Scene const& scene)
{
    std::printf("%s\n", step);
    showDeviant("root", scene.root, scene.times);
    showDeviant("child", scene.child, scene.times);
}

} // namespace

void showSampleTimes()
{
    // The root keeps an undo stack; so does the child.
    Scene scene;
    scene.model = Q5X::NSInterface::FactoryIntf::createNewModel();
    scene.root = scene.model->getRootDeviant();
    scene.child = scene.model->createDeviant(true);
    scene.times.push_back(vlc::SampleTime::create(scene.model, 0.001));
    scene.times.push_back(vlc::SampleTime::create(scene.model, 0.01));
    scene.times.push_back(vlc::SampleTime::create(scene.model));
    scene.times[2]->setMode(scene.root, vlc::SampleTimeMode::CONTINUOUS);
    show("three sample times, seen through the root and a child deviant:", scene);

    {
        Q5X::Transaction t(scene.root);
        scene.times[0]->setPeriod(scene.root, 0.002);
        scene.times[1]->setMode(scene.root, vlc::SampleTimeMode::APERIODIC);
        t.commit();
    }
    show("committed on the root (the child keeps what it saw before):", scene);

    {
        Q5X::Transaction t(scene.child);
        scene.times[0]->setMode(scene.child, vlc::SampleTimeMode::INHERITED);
        scene.times[2]->setPeriod(scene.child, 0.5);
        show("changed in an open transaction on the child:", scene);
    } // not committed: aborted
    show("aborted on the child:", scene);

    {
        Q5X::Transaction t(scene.child);
        scene.times[1]->setPeriod(scene.child, 0.04);
        t.commit();
    }
    show("committed on the child:", scene);

    Q5X::Transaction::undo(scene.child);
    show("undone on the child:", scene);

    Q5X::Transaction::undo(scene.root);
    show("undone on the root:", scene);

    // Every object goes with its model; the handles above free them.
    scene.model->destroyModel();
    std::printf("model destroyed: sample time #%d is %s in the root\n", scene.times[0]->getId().value(),
                scene.times[0].isValid() ? "still valid" : "gone");
}

} // namespace demo
