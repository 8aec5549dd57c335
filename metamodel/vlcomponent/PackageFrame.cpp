// Package start-up and reflection of the vlcomponent metamodel package.
