#pragma once
// The scene of the namespace tests: the rate-group world's helpers, the
// owner of an element, and a namespace holding one element of each of its
// union's parts.
#include "RateGroupWorld.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/ElementImport.h"
#include "Veltrane/metamodel/foundation/NamespaceImport.h"
#include "Veltrane/metamodel/foundation/PackageImport.h"
#include "Veltrane/metamodel/foundation/PackageableElement.h"
#include "Veltrane/metamodel/foundation/Type.h"
#include "Veltrane/metamodel/foundation/ValueType.h"
#include "Veltrane/metamodel/vlcomponent/Namespace.h"
#include "Veltrane/metamodel/vlcomponent/Parameter.h"

namespace namespacetest {

using namespace rategrouptest;
using vlc::Namespace;
using vlc::Parameter;
using NamespaceIntf = vlc::NSInterface::NamespaceIntf;
using Objects = std::vector<ClassObjectIntf const*>;

// A namespace with one comment, element import, package import, type,
// packaged element, parameter and data store, added in d through the
// association forms.
struct FilledNamespace {
    FilledNamespace(Model const& m, Deviant d) : model(m), ns(Namespace::create(m, "shared"))
    {
        ns->getOwnedComments(d).append(comment);
        ns->getElementImports(d).append(elementImport);
        ns->getPackageImports(d).append(packageImport);
        ns->getTypes(d).append(type);
        ns->getPackagedElements(d).append(Q5X::convertHandle<fnd::PackageableElement>(packaged));
        ns->getParameters(d).append(parameter);
        ns->getDataStores(d).append(store);
    }
    Model model;
    Namespace ns;
    fnd::Comment comment = fnd::Comment::create(model);
    fnd::ElementImport elementImport = fnd::ElementImport::create(model);
    fnd::PackageImport packageImport = fnd::PackageImport::create(model);
    fnd::ValueType type = fnd::ValueType::create(model);
    fnd::Type packaged = fnd::Type::create(model);
    Parameter parameter = Parameter::create(model);
    DataStore store = DataStore::create(model);
};

} // namespace namespacetest
