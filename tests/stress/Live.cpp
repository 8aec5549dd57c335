/*
 * Starts and ends the live package's models and makes objects through the factory by class name.
 * Starting a model appends its root deviant and an empty transaction list together, so one index
 * serves both.
 */
#include "Live.h"

#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/standin/Models.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/FactoryIntf.h"
#include "kernel/cooperativevisitor/Conversions.h"

namespace stress {

namespace vlc = Veltrane::metamodel::vlcomponent;

// Transactions close innermost first, and before their model goes.
Live::~Live()
{
    for (auto& open : transactions)
        while (!open.empty())
            open.pop_back();
    if (!models.empty())
        models.back()->destroyModel();
}

void Live::startModel(bool rootUndo)
{
    models.push_back(standin::createModel(rootUndo));
    deviants.push_back(models.back()->getRootDeviant());
    transactions.emplace_back();
    factory = vlc::Factory(vlc::NSInterface::FactoryIntf::createNewFactory(models.back()), deviants.back());
}

Q5X::ClassObject Live::createByName(Q5X::Deviant d, std::string const& cls, Via via, std::int32_t id) const
{
    // Relies on the order of Via: each dotted way stands three places after its plain one, so
    // DottedNameAndId less 3 is NameAndId.
    bool const dotted = via >= Via::DottedName;
    auto const way = static_cast<Via>(static_cast<int>(via) - (dotted ? 3 : 0));
    Q5X::String const type(dotted ? "Veltrane.metamodel.vlcomponent." + cls : cls);
    Q5X::Object const made = way == Via::NameAndId     ? factory->createFromString(d, type, Q5X::Integer(id))
                             : way == Via::NameAndText ? factory->createFromString(d, type, Q5X::String("1"))
                                                       : factory->createFromString(d, type);
    // An empty answer is not converted; create reports it.
    return made.get() ? Q5X::convertHandle<Q5X::ClassObject>(made) : Q5X::ClassObject();
}

} // namespace stress
